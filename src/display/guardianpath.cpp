/*
 * Picks the guardian executable: the installed path relative to the program's folder, else one
 * beside the program, else the installed path anyway.
 */
#include "guardianpath.h"

#include <QDir>
#include <QFileInfo>

QString locateGuardian(const QString &programDir) {
    const QDir dir(programDir);
    const QString installed = QDir::cleanPath(
        dir.filePath(QStringLiteral(OZMAILA_GUARDIAN_FROM_BINDIR "/ozmaila-guardian")));
    const QString besideProgram = dir.filePath(QStringLiteral("ozmaila-guardian"));
    for (const QString &path : {installed, besideProgram}) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return path;
    }
    return installed;
}
