/*
 * Supplies the client's column names, edit name and fiscal message to the shared party account
 * edits, which do the work.
 */
#include "registries/forms/ClientAccountEdits.h"

namespace kv::registries {

namespace {

// A free function, because the setup is needed before the base class is constructed.
PartyAccountSetup configuracaoCliente()
{
    PartyAccountSetup s;
    s.parte = PartyAccounting::Parte::Cliente;
    s.colunaNome = QStringLiteral("CL_RAZAO");
    s.editContaCompleta = QStringLiteral("DBEdCL_CONTACOMPLETA");
    s.colunaGrupo = QStringLiteral("CO_GRUPOCONTABILCLIENTE");
    s.mensagemFiscal = QString::fromUtf8("Cliente não gravado na Escrita Fiscal");
    return s;
}

}  // namespace

ClientAccountEdits::ClientAccountEdits(QWidget& form, db::DataSet* clientes)
    : PartyAccountEdits(form, clientes, configuracaoCliente())
{
}

}  // namespace kv::registries
