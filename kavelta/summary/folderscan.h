#pragma once
// Which records a summary reads: the files named, and the ".kav" files of the folders named
// (of their subfolders too when asked). A name that is no folder is taken as a record whatever
// it is called, so that a missing or unreadable file is read and its reason told like any
// other; a folder gives only its ".kav" files (in any letter case), hidden ones left out.
#include <QList>
#include <QString>
#include <QStringList>

namespace kavelta::summary {

struct ScanProblem {
    enum class Kind {
        NoRecords, // a folder named holds no ".kav" file (nor do its subfolders, when read)
        Unlisted,  // a folder whose contents may not be read
    };
    Kind kind = Kind::NoRecords;
    QString folder;
    bool operator==(const ScanProblem&) const = default;
};

struct FolderScan {
    QStringList files; // in the order named; a folder's files by their paths
    QList<ScanProblem> problems;
};

// Whether a folder's file is read as a record: its name ends in ".kav", in any letter case.
bool isRecordFileName(const QString& name);

// Subfolders are read only when `recursive`; folders that are symbolic links are not entered,
// so a link back up the tree cannot make the scan endless.
FolderScan scanPaths(const QStringList& paths, bool recursive);

} // namespace kavelta::summary
