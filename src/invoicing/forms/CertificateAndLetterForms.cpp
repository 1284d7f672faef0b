#include "invoicing/forms/CertificateAndLetterForms.h"

#include "invoicing/forms/TFFAcarta.h"
#include "invoicing/forms/TFFIcarta.h"
#include "invoicing/forms/TfrmCertificadoQualidade.h"
#include "ui/forms/RegisterForms.h"

namespace kv::invoicing {

void installCertificateAndLetterForms()
{
    ui::RegisterForms::Entry carta;
    carta.create = [](const ui::MenuRights&) -> QWidget* { return new TFFAcarta; };
    ui::RegisterForms::add(QStringLiteral("TFFAcarta"), carta);
    ui::RegisterForms::Entry impressao;
    impressao.create = [](const ui::MenuRights&) -> QWidget* { return new TFFIcarta; };
    ui::RegisterForms::add(QStringLiteral("TFFIcarta"), impressao);
    ui::RegisterForms::Entry certificados;
    certificados.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmCertificadoQualidade; };
    ui::RegisterForms::add(QStringLiteral("TfrmCertificadoQualidade"), certificados);
}

}  // namespace kv::invoicing
