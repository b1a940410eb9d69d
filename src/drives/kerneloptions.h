// Kernel options of an image rewritten for the target drive: what the
// rewriting knows of the target, and how it reads and writes its label.
#ifndef KERNELOPTIONS_H
#define KERNELOPTIONS_H

#include <QString>

#include <functional>

// What the option adaptation knows about the target and how it reads and
// writes the target's volume label.
struct KernelOptionTarget
{
    QString label;           // last label read or set; "" or "None" when missing
    QString rootDeviceSpec;  // "UUID=..." or "LABEL=..."
    QString device;          // target partition; "" before any installation run
    bool usbDrive = false;   // the install type is "USB Drive"
    std::function<QString(const QString &device)> readLabel;
    // Labels the partition and returns the label it has afterwards (labelling
    // tools may change the case or shorten it).  The adaptation stores that
    // in label and, when it has the "LABEL=" form, in rootDeviceSpec.
    std::function<QString(const QString &device, const QString &label)> writeLabel;
};

// Rewrites kernel options written for the image's own medium so that the
// kernel finds its files on the target; may label the target partition.
QString adaptOptionsToTarget(const QString &options, KernelOptionTarget &target);

#endif
