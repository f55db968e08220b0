/*
 * Turns the paths a summary is given into the list of record files to read and a list of folder
 * problems. scanPaths passes each path that is not a folder through unchanged. It hands each
 * folder to scanFolder, which collects the folder's ".kav" files and, when recursive, then walks
 * its subfolders depth first. Each named folder's files are sorted by path before they are
 * appended, so the named paths keep their own order.
 */
#include "folderscan.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace kavelta::summary {

// The length test keeps a bare ".kav" of four characters from counting as a record, while "x.kav"
// counts.
bool isRecordFileName(const QString& name) {
    return name.size() > 4 && name.endsWith(QLatin1String(".kav"), Qt::CaseInsensitive);
}

namespace {

// The records of one folder, appended to `files`, and its subfolders' when `recursive`.
void scanFolder(const QString& folder, bool recursive, QStringList& files,
                QList<ScanProblem>& problems) {
    // An unreadable folder yields an Unlisted problem and no files, and because scanFolder
    // recurses this holds for subfolders too.
    if (!QFileInfo(folder).isReadable()) {
        problems.append({ScanProblem::Kind::Unlisted, folder});
        return;
    }
    const QDir dir(folder);
    QStringList subfolders;
    // Without QDir::Hidden in the filter, hidden entries such as ".hidden.kav" are skipped.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            // Folders that are symbolic links are never queued, so a link back up the tree cannot
            // loop.
            if (recursive && !info.isSymLink()) subfolders.append(dir.filePath(info.fileName()));
        } else if (isRecordFileName(info.fileName())) {
            files.append(dir.filePath(info.fileName()));
        }
    }
    for (const QString& sub : subfolders)
        scanFolder(sub, recursive, files, problems);
}

} // namespace

FolderScan scanPaths(const QStringList& paths, bool recursive) {
    FolderScan scan;
    for (const QString& path : paths) {
        // A missing path is also not a folder, so it is kept as a record and the reader later
        // tells why it failed.
        if (!QFileInfo(path).isDir()) {
            scan.files.append(path);
            continue;
        }
        QStringList found;
        scanFolder(path, recursive, found, scan.problems);
        // The readability test keeps an unreadable folder, already reported as Unlisted, from also
        // getting NoRecords.
        if (found.isEmpty() && QFileInfo(path).isReadable())
            scan.problems.append({ScanProblem::Kind::NoRecords, path});
        // The sort is by whole path, comparing UTF-16 code units, so root files and subfolder
        // files interleave: "a.KAV" < "b.kav" < "sub/c.kav".
        std::sort(found.begin(), found.end());
        scan.files.append(found);
    }
    return scan;
}

} // namespace kavelta::summary
