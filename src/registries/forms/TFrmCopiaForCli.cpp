/*
 * Supplies the captions of a two-choice company copy window and passes the chosen copy on to
 * PartyCopy.
 */
#include "registries/forms/TFrmCopiaForCli.h"

#include "registries/PartyCopy.h"

namespace kv::registries {

TFrmCopiaForCli::TFrmCopiaForCli(QWidget* parent)
    : CompanyCopyWindow(QStringLiteral("FrmCopiaForCli"), QStringLiteral("Copiar Clientes / Fornecedores"),
                        QStringLiteral("Clientes"), QStringLiteral("Fornecedores"), parent)
{
}

// True stands for Clientes, the first caption given to the constructor, and false for
// Fornecedores. Both orders must change together.
copia::Resultado TFrmCopiaForCli::copiar(bool primeiro, const QString& origem, const QString& destino,
                                         const copia::ValidadorEmpresa& validar)
{
    return PartyCopy::copiar(primeiro ? PartyCopy::Tipo::Clientes : PartyCopy::Tipo::Fornecedores, origem,
                             destino, validar);
}

}  // namespace kv::registries
