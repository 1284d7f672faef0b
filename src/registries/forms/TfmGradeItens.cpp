/*
 * Fills a dialog from the current row of the grid's data set and writes the chosen product and
 * quantity back to that row. The code field finds the product when it is left, or through the
 * search, and both store the record number in GR_PRODUTO at once, ahead of saving. The flag
 * resolvido_ tells that the current text needs no further lookup. Gravar takes the product from
 * the row, not from the text, and adds only the quantity before posting.
 */
#include "registries/forms/TfmGradeItens.h"
#include "db/BrazilianNumber.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "registries/ProductRules.h"
#include "registries/forms/MessageCaptions.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::registries {

namespace {

double numero(const QString& texto)
{
    return db::BrazilianNumber::decimalOrZero(texto).toDouble();
}

}  // namespace

// The data set is only borrowed: it is neither opened, closed nor deleted here, so it has to
// outlive the dialog.
TfmGradeItens::TfmGradeItens(db::DataSet* grade, QWidget* parent) : QDialog(parent), grade_(grade)
{
    setObjectName(QStringLiteral("fmGradeItens"));
    setWindowTitle(QStringLiteral("Itens "));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Código"), this), 0, 0);
    EdCodigo = new QLineEdit(this);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    layout->addWidget(EdCodigo, 0, 1);
    sbPesProd = new QToolButton(this);
    sbPesProd->setObjectName(QStringLiteral("sbPesProd"));
    sbPesProd->setText(QStringLiteral("..."));
    layout->addWidget(sbPesProd, 0, 2);
    lbDescricao = new QLabel(this);
    lbDescricao->setObjectName(QStringLiteral("lbDescricao"));
    layout->addWidget(lbDescricao, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Quantidade"), this), 2, 0);
    EdQuantidade = new QLineEdit(this);
    EdQuantidade->setObjectName(QStringLiteral("EdQuantidade"));
    layout->addWidget(EdQuantidade, 2, 1);
    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    botoes->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair}) {
        // Without this, QDialog would let Enter click one of these buttons.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes, 3, 0, 1, 3);

    // textEdited fires for typing but not for setText(), so only the user's own change asks for a
    // new lookup; codes filled in by the program keep resolvido_ as it was.
    connect(EdCodigo, &QLineEdit::textEdited, this, [this] { resolvido_ = false; });
    connect(EdCodigo, &QLineEdit::editingFinished, this, &TfmGradeItens::EdCodigoExit);
    connect(sbPesProd, &QToolButton::clicked, this, &TfmGradeItens::sbPesProdClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfmGradeItens::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmGradeItens::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    EdCodigo->installEventFilter(this);
    EdQuantidade->installEventFilter(this);
}

void TfmGradeItens::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Runs on every show, so one dialog can serve several rows. A null quantity shows as an empty
// field rather than 0, and a row that already has a product starts as resolved, so merely passing
// through the code field does not search again.
void TfmGradeItens::FormActivate()
{
    const int produto = grade_->value(QStringLiteral("GR_PRODUTO")).toInt();
    EdCodigo->clear();
    lbDescricao->clear();
    if (produto > 0)
        mostrar(produto);
    const QVariant q = grade_->value(QStringLiteral("GR_QUANTIDADE"));
    EdQuantidade->setText(q.isNull() ? QString() : QString::number(q.toDouble()));
    resolvido_ = produto > 0;
    EdCodigo->setFocus();
}

// Shows the code the product has under campo.Campo, which therefore has to be set before the
// dialog is shown. With no code kind or no product found, both widgets keep what they had.
void TfmGradeItens::mostrar(int registro)
{
    if (campo.Campo.isEmpty())
        return;
    const auto produto = ProductRules::codigoEDescricao(campo.Campo, registro);
    if (!produto)
        return;
    EdCodigo->setText(produto->codigo);
    lbDescricao->setText(produto->descricao);
}

void TfmGradeItens::EdCodigoExit()
{
    const QString codigo = EdCodigo->text().trimmed();
    if (codigo.isEmpty() || resolvido_ || campo.Campo.isEmpty())
        return;
    db::runFromUi([&] {
        const QList<int> achados = ProductRules::produtosPorCampo(campo.Campo, codigo);
        int registro = achados.isEmpty() ? 0 : achados.first();
        if (achados.size() > 1) {
            // Several products share the code: the user picks one.
            QStringList opcoes;
            for (int r : achados) {
                opcoes << QStringLiteral("%1 - %2").arg(r).arg(
                    ProductRules::descricaoProduto(r).value_or(QString()));
            }
            bool ok = false;
            const QString escolha =
                QInputDialog::getItem(this, windowTitle(), QStringLiteral("Produto"), opcoes, 0, false, &ok);
            // The list is not editable, so the choice is one of the lines built above and starts
            // with the record number: "12 - Caneta" gives 12. Cancelling gives 0, which takes the
            // same path as a code with no match.
            registro = ok ? escolha.section(QLatin1Char(' '), 0, 0).toInt() : 0;
        }
        // Set before the message box below, because opening it can move the focus and fire
        // editingFinished again for the same text.
        resolvido_ = true;
        const auto descricao = ProductRules::descricaoProduto(registro);
        if (!descricao) {
            MessageService::warning(kKvMarlo, QStringLiteral("Produto não localizado."));
            EdCodigo->setFocus();
            return;
        }
        if (!grade_->isEditing())
            grade_->edit();
        grade_->setValue(QStringLiteral("GR_PRODUTO"), registro);
        lbDescricao->setText(*descricao);
        EdQuantidade->setFocus();
    });
}

// An empty code after the search means nothing was picked, and the row stays untouched. Otherwise
// the returned code is shown first, then mostrar() replaces it with the product's code under
// campo.Campo when there is one.
void TfmGradeItens::sbPesProdClick()
{
    QString codigo, registro;
    ui::PesquisaProduto(QString(), codigo, QStringLiteral("P"), ProductRules::empresaCadastro(), QString(),
                        registro);
    if (codigo.isEmpty())
        return;
    db::runFromUi([&] {
        if (!grade_->isEditing())
            grade_->edit();
        grade_->setValue(QStringLiteral("GR_PRODUTO"), registro.trimmed().toInt());
        EdCodigo->setText(codigo.trimmed());
        resolvido_ = true;
        mostrar(registro.trimmed().toInt());
    });
}

void TfmGradeItens::BtnGravarClick()
{
    const double quantidade = numero(EdQuantidade->text());
    if (EdCodigo->text().trimmed().isEmpty() || quantidade <= 0 ||
        grade_->value(QStringLiteral("GR_PRODUTO")).toInt() <= 0) {
        MessageService::warning(kKvMarlo, QString::fromUtf8("Dados inválidos."));
        return;
    }
    // The dialog closes only when the post went through; otherwise it stays open with the typed
    // values.
    if (db::runFromUi([&] {
            if (!grade_->isEditing())
                grade_->edit();
            grade_->setValue(QStringLiteral("GR_QUANTIDADE"), quantidade);
            grade_->post();
        }))
        accept();
}

// Cancelling the row edit also takes back a GR_PRODUTO that a lookup has already stored.
void TfmGradeItens::BtnCancelarClick()
{
    db::runFromUi([this] {
        if (grade_->isEditing())
            grade_->cancel();
    });
    reject();
}

bool TfmGradeItens::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F2 && watched == EdCodigo) {
            sbPesProdClick();
            return true;
        }
        // Enter is consumed here and moves on to the next field; the code field's lookup then
        // follows from losing the focus.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::registries
