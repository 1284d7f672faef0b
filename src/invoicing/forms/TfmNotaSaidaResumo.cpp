// The summary tab's field events: what the clerk types there (and the
// freight, insurance and other expenses of the items page) is carried into
// the invoice's totals when the edit is left, not only at the save.

#include "db/DataSet.h"
#include "invoicing/NotaSaidaRetencoes.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/forms/TfmNotaSaida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace kv::invoicing {

namespace {

void mostrarComRotulo(QLineEdit* e, bool visivel)
{
    e->setVisible(visivel);
    if (auto* form = qobject_cast<QFormLayout*>(e->parentWidget()->layout()))
        if (QWidget* rotulo = form->labelForField(e))
            rotulo->setVisible(visivel);
}

QLineEdit* editResumo(QWidget* resumo, const char* nome)
{
    return resumo->findChild<QLineEdit*>(QLatin1String(nome));
}

}  // namespace

void TfmNotaSaida::ligarEventosResumo()
{
    connect(DBEdNF_ALQDESCONTO, &QLineEdit::editingFinished, this, &TfmNotaSaida::DBEdit66Exit);
    connect(DBEdNF_VLRDESCNOTA, &QLineEdit::editingFinished, this, &TfmNotaSaida::DBEdit67Exit);
    if (QLineEdit* base = editResumo(TaShResumo, "DBEdNF_VLRBASEICMS_CALC"))
        connect(base, &QLineEdit::editingFinished, this, &TfmNotaSaida::DBEdit2Exit);
    if (QLineEdit* icms = editResumo(TaShResumo, "DBEdNF_VLRICMS"))
        connect(icms, &QLineEdit::editingFinished, this, &TfmNotaSaida::DBEdit32Exit);
    connect(DBCheckBox2, &QCheckBox::clicked, this, &TfmNotaSaida::DBCheckBox2Click);
    connect(DBEdNF_VLRTOTALNF, &QLineEdit::textChanged, this, &TfmNotaSaida::DBEdit68Change);
    for (QLineEdit* e : {DBEdNF_VLRFRETE, DBEdNF_VLRSEGURO, DBEdNF_VLROUTRASDESP})
        connect(e, &QLineEdit::editingFinished, this, &TfmNotaSaida::totaisDigitados);
    // A box that adds an amount to the total changes the total at once.
    for (QCheckBox* c : {ckbFrete, ckbSeguro, ckbOutras})
        connect(c, &QCheckBox::clicked, this, &TfmNotaSaida::totaisDigitados);
    connect(&dm_.cdsNfItens, &db::DataSet::dataChanged, this, &TfmNotaSaida::DaSoNfItensDataChange);
    connect(&dm_.cdsNfItens, &db::DataSet::rowsChanged, this, &TfmNotaSaida::DaSoNfItensDataChange);
    connect(&dm_.cdsNfItens, &db::DataSet::scrolled, this, &TfmNotaSaida::DaSoNfItensDataChange);
    connect(ckConsignada, &QCheckBox::clicked, this, &TfmNotaSaida::DaSoNfItensDataChange);
    // A new or edited invoice starts with the edits its items call for.
    connect(&dm_.QuNfSaida, &db::DataSet::stateChanged, this, &TfmNotaSaida::DaSoNfItensDataChange);
}

void TfmNotaSaida::totaisDigitados()
{
    if (!mostrando_ && dm_.QuNfSaida.isEditing())
        CalcularTotaisNota(dm_);
}

void TfmNotaSaida::TaResumoShow()
{
    totaisDigitados();
}

void TfmNotaSaida::DBEdit66Exit()
{
    if (!mostrando_ && dm_.QuNfSaida.isEditing())
        DescontoTaxaDigitada(dm_);
}

void TfmNotaSaida::DBEdit67Exit()
{
    if (!mostrando_ && dm_.QuNfSaida.isEditing())
        DescontoValorDigitado(dm_);
}

void TfmNotaSaida::DBEdit2Exit()
{
    QLineEdit* base = editResumo(TaShResumo, "DBEdNF_VLRBASEICMS_CALC");
    if (!mostrando_ && base)
        BaseIcmsDigitada(dm_, base->isReadOnly());
}

void TfmNotaSaida::DBEdit32Exit()
{
    QLineEdit* base = editResumo(TaShResumo, "DBEdNF_VLRBASEICMS_CALC");
    if (!mostrando_ && base)
        IcmsDigitado(dm_, base->isReadOnly());
}

void TfmNotaSaida::DBCheckBox2Click()
{
    const db::DataSet& h = dm_.QuNfSaida;
    // Typed only while the invoice is edited and its box is checked.
    const bool digitado = h.isEditing() &&
                          h.field(QStringLiteral("NF_ALTVALORTOTAL")).asString().trimmed() == QLatin1String("S");
    DBEdNF_VLRTOTALNF->setReadOnly(!digitado);
    DBEdNF_VLRTOTALNF->setStyleSheet(digitado ? QString() : QStringLiteral("background: palette(button);"));
}

void TfmNotaSaida::DBEdit68Change()
{
    // The withholdings follow a total the program computed; a total being
    // typed is left to the save. A recomputation already running is not
    // started again by the totals it writes.
    if (mostrando_ || recalculandoPisCofins_ || !DBEdNF_VLRTOTALNF->isReadOnly() || dm_.formulario.gravando ||
        !dm_.QuNfSaida.isEditing())
        return;
    recalculandoPisCofins_ = true;
    CalcularPisCofins(dm_);
    recalculandoPisCofins_ = false;
}

void TfmNotaSaida::DaSoNfItensDataChange()
{
    const db::DataSet& h = dm_.QuNfSaida;
    if (!h.isEditing())
        return;
    const bool semItens = !dm_.cdsNfItens.isOpen() || dm_.cdsNfItens.isEmpty();
    const bool consignada = h.field(QStringLiteral("NF_CONSIGNACAO")).asString().trimmed() == QLatin1String("S");
    // Without items the withheld ICMS is typed in place of the ST total.
    const bool retidoDigitado = semItens && !consignada;
    mostrarComRotulo(dbedtVlrIcmsRetido, retidoDigitado);
    dbedtVlrIcmsRetido->setReadOnly(!retidoDigitado);
    mostrarComRotulo(DBEdNF_VLRSUBSICMS, !retidoDigitado);
    DBEdNF_VLRSUBSICMS->setReadOnly(retidoDigitado || (!semItens && !consignada));
}

}  // namespace kv::invoicing
