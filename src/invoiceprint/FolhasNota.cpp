/*
 * Rounds the sheet count up in integers: 41 lines at 20 give 60 / 20 = 3.
 */
#include "invoiceprint/FolhasNota.h"

namespace kv::invoiceprint {

int TotalFolhas(int linhasNota, int linhasPorFolha)
{
    if (linhasNota <= 0 || linhasPorFolha <= 0)
        return 1;
    return (linhasNota + linhasPorFolha - 1) / linhasPorFolha;
}

}  // namespace kv::invoiceprint
