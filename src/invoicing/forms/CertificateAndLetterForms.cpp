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
    // With the running item's rights, or the ones an opener hands over.
    certificados.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form = new TfrmCertificadoQualidade;
        if (direitos != users::Rights())
            form->setDireitos(direitos);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("TfrmCertificadoQualidade"), certificados);
}

}  // namespace kv::invoicing
