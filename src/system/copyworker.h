// Copying one file on a worker thread in fixed chunks, reporting each chunk.
#ifndef COPYWORKER_H
#define COPYWORKER_H

#include <QString>
#include <QThread>

class FileCopyThread : public QThread
{
    Q_OBJECT

public:
    static const qint64 chunkSize = 262144;

    QString sourcePath;
    QString destinationPath;

    // Set when run() has ended: whether every byte reached the destination,
    // and what went wrong otherwise.
    bool completed = false;
    QString errorText;

signals:
    void datacopied64(qint64 dlbytes, qint64 maxbytes);
    // The copy is over: emitted as run()'s last step, while the thread still
    // runs.  It hides QThread::finished() on purpose; a caller that reads
    // the results or destroys the worker waits for the thread first.
    void finished();

protected:
    void run() override;
};

#endif
