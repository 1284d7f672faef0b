/*
 * Shows the titles of one supplier and hands them over to another through SupplierTitleMove. abrir
 * has to run before the dialog is used, because it stores the old supplier and the companies that
 * the later steps read. The new supplier comes from a typed code or from the search; both paths
 * end in novo_, where 0 stands for no supplier found. The OK handler works from novo_ and not from
 * the visible text, so the two edits and novo_ must change together.
 */
#include "registries/forms/TFrmTrocaFornecedorTitulos.h"
#include "registries/forms/GridHeaders.h"

#include "platform/MessageService.h"
#include "registries/SupplierTitleMove.h"
#include "registries/forms/MessageCaptions.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TFrmTrocaFornecedorTitulos.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include <exception>

namespace kv::registries {

TFrmTrocaFornecedorTitulos::TFrmTrocaFornecedorTitulos(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmTrocaFornecedorTitulos>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmTrocaFornecedorTitulos"));
    setWindowTitle(QString::fromUtf8("Trocar fornecedor dos títulos"));
    resize(640, 420);
    ui_->lbNota->setWordWrap(true);
    ui_->edNome->setReadOnly(true);
    // The pattern also matches an empty text. That matters because QLineEdit emits editingFinished
    // only for acceptable input, and edCodigoExit has to run when the code is erased.
    ui_->edCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    auto* grade = ui_->grdTitulos;
    grade->setColumnCount(5);
    grade->setHorizontalHeaderLabels({QString::fromUtf8("Data Emissão"), QString::fromUtf8("Título"),
                                      QStringLiteral("Valor"), QStringLiteral("Data Vencimento"),
                                      QStringLiteral("Data Baixa")});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->setStretchLastSection(true);
    caberTitulos(grade);
    // Keeps Enter from pressing Cancel as an automatic default button of the dialog.
    ui_->btnCancelar->setAutoDefault(false);
    connect(ui_->btnOK, &QPushButton::clicked, this, &TFrmTrocaFornecedorTitulos::btnOKClick);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->spPesquisa, &QToolButton::clicked, this, &TFrmTrocaFornecedorTitulos::spPesquisaClick);
    connect(ui_->edCodigo, &QLineEdit::editingFinished, this, &TFrmTrocaFornecedorTitulos::edCodigoExit);
}

TFrmTrocaFornecedorTitulos::~TFrmTrocaFornecedorTitulos() = default;

// Fills the grid and resets the choice. The same company list is kept for the move, so listing and
// moving work on one set of companies.
void TFrmTrocaFornecedorTitulos::abrir(const QString& fantasia, int fornecedor,
                                       const QString& empresaCadastro, const QStringList& empresas)
{
    antigo_ = fornecedor;
    empresaCadastro_ = empresaCadastro;
    empresas_ = empresas;
    novo_ = 0;
    ui_->stFornecedorAntigo->setText(fantasia);
    const QList<QVariantMap> titulos = SupplierTitleMove::titulos(fornecedor, empresas);
    auto* grade = ui_->grdTitulos;
    grade->setRowCount(int(titulos.size()));
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // A null date gives an empty cell instead of an invalid date; a title with no TI_DTABAIXA
    // simply shows a blank last column.
    auto data = [](const QVariant& v) {
        return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    for (int i = 0; i < titulos.size(); ++i) {
        const QVariantMap& t = titulos.at(i);
        // The order of these texts must match the header labels set in the constructor. The value
        // is written in Brazilian style with two decimals, so 1234.5 reads 1.234,50.
        const QStringList textos = {data(t.value("TI_DTAEMISSAO")), t.value("TI_DUPLICATA").toString(),
                                    br.toString(t.value("TI_VLRTITULO").toDouble(), 'f', 2),
                                    data(t.value("TI_DTAVENCIMENTO")), data(t.value("TI_DTABAIXA"))};
        // The table takes ownership of the items and deletes those it replaces, so filling it
        // again leaks nothing.
        for (int c = 0; c < textos.size(); ++c)
            grade->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
}

void TFrmTrocaFornecedorTitulos::edCodigoExit()
{
    const QString codigo = ui_->edCodigo->text().trimmed();
    // An erased code is no error: name and key are reset without a message, and the refusal, if
    // any, waits for OK.
    if (codigo.isEmpty()) {
        ui_->edNome->clear();
        novo_ = 0;
        return;
    }
    try {
        const auto f = SupplierTitleMove::porReduzido(codigo, empresaCadastro_);
        // An unknown code leaves the typed text in place but blanks the name and sets the key to
        // 0. A code that is found is rewritten in the form the registry holds.
        novo_ = f ? f->chave : 0;
        ui_->edNome->setText(f ? f->fantasia : QString());
        if (f)
            ui_->edCodigo->setText(f->reduzido);
    } catch (const std::exception& e) {
        MessageService::error(kKvMarlo, QString::fromUtf8(e.what()));
    }
}

void TFrmTrocaFornecedorTitulos::spPesquisaClick()
{
    QString codigo, registro;
    ui::PesquisaFornecedor(QString(), codigo, registro);
    bool ok = false;
    // If the search leaves registro empty, toInt fails, f stays empty and the branch below clears
    // the earlier choice. A failed lookup ends there too, after its message.
    const int chave = registro.trimmed().toInt(&ok);
    std::optional<SupplierTitleMove::Fornecedor> f;
    try {
        if (ok)
            f = SupplierTitleMove::porChave(chave, empresaCadastro_);
    } catch (const std::exception& e) {
        MessageService::error(kKvMarlo, QString::fromUtf8(e.what()));
    }
    if (!f) {
        ui_->edCodigo->clear();
        ui_->edNome->clear();
        novo_ = 0;
        ui_->edCodigo->setFocus();
        return;
    }
    novo_ = f->chave;
    ui_->edCodigo->setText(f->reduzido);
    ui_->edNome->setText(f->fantasia);
}

void TFrmTrocaFornecedorTitulos::btnOKClick()
{
    // An empty text means that the move may go on; otherwise the text is the reason shown to the
    // user, and the focus returns to the code.
    const QString recusa = SupplierTitleMove::recusa(antigo_, novo_);
    if (!recusa.isEmpty()) {
        MessageService::warning(kKvMarlo, recusa);
        ui_->edCodigo->setFocus();
        return;
    }
    try {
        SupplierTitleMove::mover(antigo_, novo_, empresas_);
    } catch (const std::exception& e) {
        MessageService::error(kKvMarlo, QString::fromUtf8(e.what()));
        // After a failure the dialog stays open with both suppliers unchanged, so the user can
        // choose again or cancel.
        return;
    }
    MessageService::warning(kKvMarlo, QString::fromUtf8("Processo concluído com sucesso."));
    accept();
}

}  // namespace kv::registries
