/*
 * Keeps one shared string, which lasts until it is set again.
 */
#include "ui/PrintedDocumentClient.h"

namespace kv::ui {

QString& clienteDoDocumentoImpresso()
{
    static QString cliente;
    return cliente;
}

}  // namespace kv::ui
