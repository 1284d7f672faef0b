/*
 * Restores a user's printer choice in a printer panel and saves each new choice under a key made
 * from the user's id, such as Impressora7 for id 7.
 */
#include "reportgen/forms/ImpressoraDoUsuario.h"

#include "common/IniRoutines.h"
#include "ui/forms/ReportPrinterBox.h"
#include "users/LoggedUser.h"

#include <QComboBox>

namespace kv::reportgen {

namespace {

const QString kIni = QStringLiteral("KVMARLO.INI");

QString chave()
{
    return QStringLiteral("Impressora") + QString::number(users::loggedUser().id());
}

}  // namespace

void lembrarImpressoraDoUsuario(ui::ReportPrinterBox* painel, const QString& secao)
{
    const QString salva = LerIni(secao, chave(), QString(), kIni);
    if (const int i = painel->CBprinter->findText(salva); !salva.isEmpty() && i >= 0) {
        painel->CBprinter->setCurrentIndex(i);
        // setCurrentIndex() does not emit `activated`, so the panel's own handler is called by
        // hand, and restoring writes nothing to the file.
        painel->CBprinterChange();
    }
    QObject::connect(painel->CBprinter, &QComboBox::activated, painel,
                     [painel, secao] { GravarIni(secao, chave(), painel->CBprinter->currentText(), kIni); });
}

}  // namespace kv::reportgen
