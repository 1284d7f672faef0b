/*
 * Lists a folder's regular files in one pass over readdir and sorts the names at the end, as
 * readdir promises no order. A folder that cannot be opened gives an empty list, just like an
 * empty one.
 */
#include "platform/FolderFiles.h"

#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace kv {

QStringList folderFileNames(const QString& folder)
{
    QStringList out;
    const QByteArray caminho = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(caminho.constData());
    if (!dir)
        return out;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* nome = e->d_name;
        if (nome[0] == '.' && (nome[1] == '\0' || (nome[1] == '.' && nome[2] == '\0')))
            continue;
        bool arquivo = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // A link counts as what it points to.
            struct stat st {};
            // Flag 0 makes fstatat follow links; a link to nothing fails here and is left out.
            arquivo = ::fstatat(fd, nome, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (arquivo)
            out.append(QFile::decodeName(nome));
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace kv
