/*
 * Shows the tax fields of a payable title as a column of captioned panels and hides those that the
 * payment kind does not use. Most edits are tied to the title's data set by a FieldBinder, while
 * the notification number is copied by hand because it is cut to the column's length.
 * TipoPagamento has to be set before the dialog is shown, since the panels are chosen at that
 * moment. An event filter on the edits restricts what the period accepts and turns Enter into a
 * move to the next field.
 */
#include "finance/payables/forms/TfmCadInfoTributos.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "finance/payables/PayableHeaderRules.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ProximoCampo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

namespace {

// Caption and edit share one frame, so hiding the frame hides both. The edit is returned through
// the reference, and the caption only when rotulo is given, as for the code panel, whose caption
// changes with the payment kind.
QFrame* painel(QWidget* pai, QVBoxLayout* l, const char* nome, const QString& legenda, QLineEdit*& edit,
               const char* nomeEdit, int limite, QLabel** rotulo = nullptr)
{
    auto* p = ui::namedWidget<QFrame>(pai, nome);
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    auto* lb = new QLabel(legenda, p);
    lb->setMinimumWidth(170);
    edit = ui::namedWidget<QLineEdit>(p, nomeEdit);
    // A limit of zero or less keeps QLineEdit's own default length.
    if (limite > 0)
        edit->setMaxLength(limite);
    h->addWidget(lb);
    h->addWidget(edit, 1);
    l->addWidget(p);
    if (rotulo)
        *rotulo = lb;
    return p;
}

}  // namespace

TfmCadInfoTributos::TfmCadInfoTributos(db::DataSet* titulo, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmCadInfoTributos"));
    setWindowTitle(QString::fromUtf8("Informações de Tributos"));
    auto* l = new QVBoxLayout(this);
    pnlCodigo = painel(this, l, "pnlCodigo", QString::fromUtf8("Código da Receita"), DBEdit1, "DBEdit1", 4, &lbCodigo);
    pnlCompetencia = painel(this, l, "pnlCompetencia", QString::fromUtf8("Competência"), edCompetencia,
                            "edCompetencia", 6);
    edCompetencia->setToolTip(QStringLiteral("Ex.: MMAAAA"));
    edCompetencia->setPlaceholderText(QStringLiteral("Ex.: MMAAAA"));
    edCompetencia->installEventFilter(this);
    pnlReferencia = painel(this, l, "pnlReferencia", QString::fromUtf8("Referência"), edReferencia, "edReferencia", 17);
    pnlApuracao = painel(this, l, "pnlApuracao", QString::fromUtf8("Período de Apuração"), edApuracao, "edApuracao", 10);
    pnlDividaAtiva = painel(this, l, "pnlDividaAtiva", QString::fromUtf8("Número da dívida Ativa"), edDividaAtiva,
                            "edDividaAtiva", 13);
    pnlNotificacao = painel(this, l, "pnlNotificacao", QString::fromUtf8("Número da notificação"), edNotificacao,
                            "edNotificacao", 17);
    auto* atencao = ui::namedWidget<QGroupBox>(this, "gbAtencao");
    atencao->setTitle(QString::fromUtf8("ATENÇÃO"));
    auto* la = new QVBoxLayout(atencao);
    auto* texto = new QLabel(QString::fromUtf8("Certifique de que todos os dados acima foram informados corretamente."),
                             atencao);
    texto->setWordWrap(true);
    la->addWidget(texto);
    l->addWidget(atencao);
    BtnGravar = ui::namedWidget<QPushButton>(this, "BtnGravar");
    BtnGravar->setText(QStringLiteral("&Ok"));
    auto* hb = new QHBoxLayout;
    hb->addStretch();
    hb->addWidget(BtnGravar);
    l->addLayout(hb);
    connect(BtnGravar, &QPushButton::clicked, this, &TfmCadInfoTributos::BtnGravarClick);
    for (QLineEdit* e : {DBEdit1, edCompetencia, edReferencia, edApuracao, edDividaAtiva, edNotificacao})
        e->installEventFilter(this);
    // Without a data set the edits still work but are bound to nothing, so what is typed stays in
    // the dialog.
    if (titulo) {
        new db::FieldBinder(titulo, QStringLiteral("CODPAGTODARF"), DBEdit1);
        new db::FieldBinder(titulo, QStringLiteral("COMPETENCIA"), edCompetencia);
        new db::FieldBinder(titulo, QStringLiteral("REFERENCIA"), edReferencia);
        new db::FieldBinder(titulo, QStringLiteral("TI_DTAEMISSAO"), edApuracao);
        new db::FieldBinder(titulo, QStringLiteral("NUMDIVATIVA"), edDividaAtiva);
        // Seventeen characters are typed and the column keeps thirteen.
        edNotificacao->setText(titulo->isOpen() && !titulo->isEmpty()
                                   ? titulo->field(QStringLiteral("NUMPARCNOTIFICA")).asString()
                                   : QString());
        // textEdited fires for typing only, not for setText, so loading the value above does not
        // put the row into edit mode.
        connect(edNotificacao, &QLineEdit::textEdited, this, [titulo](const QString& t) {
            // The row must be in edit mode before a value is set; a row already being edited or
            // inserted is left as it is.
            if (!titulo->isEditing())
                titulo->edit();
            // The first thirteen characters are kept: of 17 typed, the last four stay on screen
            // but do not reach the row.
            titulo->setValue(QStringLiteral("NUMPARCNOTIFICA"), t.left(13));
        });
    }
}

void TfmCadInfoTributos::showEvent(QShowEvent* event)
{
    // Panels are chosen before the base class handles the event, so the dialog appears with the
    // right ones and at its final size.
    FormShow();
    QDialog::showEvent(event);
}

void TfmCadInfoTributos::FormShow()
{
    const PayableHeaderRules::PaineisTributos p = PayableHeaderRules::paineisTributos(TipoPagamento);
    lbCodigo->setText(p.legendaCodigo);
    pnlCodigo->setVisible(p.codigo);
    pnlCompetencia->setVisible(p.competencia);
    pnlReferencia->setVisible(p.referencia);
    pnlApuracao->setVisible(p.apuracao);
    pnlDividaAtiva->setVisible(p.dividaAtiva);
    pnlNotificacao->setVisible(p.notificacao);
    // Comes after the visibility changes, since hidden panels take no room in the layout.
    adjustSize();
}

void TfmCadInfoTributos::BtnGravarClick()
{
    // Nothing is written here: the edits have already changed the row, and posting it is left to
    // the caller.
    accept();
}

bool TfmCadInfoTributos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The empty-text test comes first because keys such as the arrows carry no text and at(0)
        // needs a character. Enter does carry text, so it is let through to the next test instead
        // of being judged as input.
        if (watched == edCompetencia && !k->text().isEmpty() && k->key() != Qt::Key_Return &&
            k->key() != Qt::Key_Enter && !PayableHeaderRules::aceitaNaCompetencia(k->text().at(0)))
            return true;
        // Consuming the key keeps Enter from also pressing the dialog's default button.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::finance::payables
