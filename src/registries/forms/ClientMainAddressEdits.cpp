#include "registries/forms/ClientMainAddressEdits.h"

namespace kv::registries {

namespace {

PartyAddressSetup enderecoCliente()
{
    PartyAddressSetup s;
    s.prefixo = QStringLiteral("CL_");
    s.editEmail = QStringLiteral("DBEdCL_EMAIL");
    s.editSite = QStringLiteral("DBEdit1");
    s.telefonesDigitados = {QStringLiteral("CL_TEL1"), QStringLiteral("CL_TEL2"), QStringLiteral("CL_FAX")};
    return s;
}

}  // namespace

ClientMainAddressEdits::ClientMainAddressEdits(QWidget& form, db::DataSet* clientes,
                                               QAbstractButton* cancelar)
    : PartyMainAddressEdits(form, clientes, cancelar, enderecoCliente())
{
}

}  // namespace kv::registries
