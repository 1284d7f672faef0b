/*
 * Shows the advance-balance movements of clients or suppliers in a read-only grid and keeps the
 * filters between uses. applyRequest stores Tipo and runs FormShow, which picks the visible party
 * list and loads dates and codes from the ini file. BT_ConsultarClick turns the fields into an
 * AdvanceBalance::Filtro and fills DG_Dados with the answer. Closing goes through done, where
 * FormClose writes the filters back. Tipo selects the list in loading, querying and saving alike,
 * so it has to stay the same from FormShow to FormClose.
 */
#include "finance/receivables/forms/TFConsultarSaldoAntecipacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "db/BrazilianNumber.h"
#include "finance/receivables/AdvanceBalance.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/forms/FormFields.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfrmListFilt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace kv::finance::receivables {

namespace {
using campos::kData;
using campos::kIni;
// Ini section shared by the reads and the writes; renaming it leaves the saved filters behind
// under the old section.
const QString kSecaoSaldoAntecipacao = QStringLiteral("TFConsultarSaldoAntecipacao");
}  // namespace

TFConsultarSaldoAntecipacao::TFConsultarSaldoAntecipacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FConsultarSaldoAntecipacao"));
    setWindowTitle(QString::fromUtf8("Consultar Saldo de Antecipação"));
    auto* datas = new QGroupBox(QStringLiteral("Data"), this);
    MA_Data_Ini = new QLineEdit(datas);
    MA_Data_Ini->setObjectName(QStringLiteral("MA_Data_Ini"));
    MA_Data_Ini->setInputMask(QStringLiteral("99/99/9999;_"));
    MA_Data_Fim = new QLineEdit(datas);
    MA_Data_Fim->setObjectName(QStringLiteral("MA_Data_Fim"));
    MA_Data_Fim->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* layDatas = new QGridLayout(datas);
    layDatas->addWidget(new QLabel(QStringLiteral("Inicial"), datas), 0, 0);
    layDatas->addWidget(MA_Data_Ini, 0, 1);
    layDatas->addWidget(new QLabel(QStringLiteral("Final"), datas), 1, 0);
    layDatas->addWidget(MA_Data_Fim, 1, 1);

    // Both party lists are built here, whatever the type; FormShow makes one of them visible once
    // Tipo is known.
    frmFornecedor = new ui::TfrmListFilt(this);
    frmFornecedor->setObjectName(QStringLiteral("frmFornecedor"));
    frmFornecedor->setTitulo(QStringLiteral(" Fornecedor "));
    frmFornecedor->setTipPes(ui::TTipPes::Fornecedor);
    frmCliente = new ui::TfrmListFilt(this);
    frmCliente->setObjectName(QStringLiteral("frmCliente"));
    frmCliente->setTitulo(QStringLiteral(" Cliente "));
    frmCliente->setTipPes(ui::TTipPes::Cliente);

    DG_Dados = new QTableWidget(this);
    DG_Dados->setObjectName(QStringLiteral("DG_Dados"));
    DG_Dados->setColumnCount(7);
    DG_Dados->setHorizontalHeaderLabels({QStringLiteral("CNPJ"), QStringLiteral("Nome Fantasia"),
                                         QString::fromUtf8("Data Lançamento"), QStringLiteral("Data Baixa"),
                                         QStringLiteral("C/D"), QStringLiteral("Baixa"), QStringLiteral("Saldo")});
    DG_Dados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DG_Dados->setSelectionBehavior(QAbstractItemView::SelectRows);
    DG_Dados->horizontalHeader()->setStretchLastSection(true);

    BT_Consultar = new QPushButton(QStringLiteral("Consultar"), this);
    BT_Consultar->setObjectName(QStringLiteral("BT_Consultar"));
    BT_Sair = new QPushButton(QStringLiteral("Sair"), this);
    BT_Sair->setObjectName(QStringLiteral("BT_Sair"));
    // In a QDialog push buttons are auto-default, so Enter in a date field would press one of
    // them; this turns that off.
    for (QPushButton* b : {BT_Consultar, BT_Sair})
        b->setAutoDefault(false);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(datas);
    filtros->addWidget(frmFornecedor, 1);
    filtros->addWidget(frmCliente, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BT_Consultar);
    botoes->addWidget(BT_Sair);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtros);
    lay->addWidget(DG_Dados, 1);
    lay->addLayout(botoes);
    resize(820, 520);

    connect(BT_Consultar, &QPushButton::clicked, this, &TFConsultarSaldoAntecipacao::BT_ConsultarClick);
    // reject ends in done, so leaving by this button still saves the filters.
    connect(BT_Sair, &QPushButton::clicked, this, &QDialog::reject);
}

TFConsultarSaldoAntecipacao::~TFConsultarSaldoAntecipacao() = default;

// Makes an ini key belong to one company by appending its code: MA_Data_Ini for company 0001 gives
// MA_Data_Ini0001.
QString TFConsultarSaldoAntecipacao::chave(const QString& nome) const
{
    return nome + configuracaoEmpresa().CECODEMP;
}

void TFConsultarSaldoAntecipacao::applyRequest(const Request& pedido)
{
    // Has to be set before FormShow, which reads it to choose the list to show and load.
    Tipo = pedido.tipo;
    FormShow();
}

// Refills a list from its saved count and items. For frmCliente and company 0001 the count is
// under frmClienteItens0001 and the first item under frmCliente00010, the index coming after the
// company code.
void TFConsultarSaldoAntecipacao::CarregarListBox(ui::TfrmListFilt* frame, const QString& nome)
{
    // Emptied first, because FormShow can run more than once and would otherwise append the saved
    // items again.
    frame->lbItens->clear();
    // A missing or non-numeric count turns into 0 in toInt, so nothing is loaded and the list
    // stays empty.
    const QString quantos =
        LerIni(kSecaoSaldoAntecipacao, chave(nome + QStringLiteral("Itens")), {}, kIni).trimmed();
    for (int i = 0; i < quantos.toInt(); ++i)
        frame->lbItens->addItem(
            LerIni(kSecaoSaldoAntecipacao, chave(nome) + QString::number(i), {}, kIni).trimmed());
}

// Writes the same keys that CarregarListBox reads, so the two must change together. When a list
// shrinks from five items to two, keys 0 and 1 are rewritten and the count becomes 2; the entries
// 2 to 4 stay in the file but are no longer read.
void TFConsultarSaldoAntecipacao::gravarLista(ui::TfrmListFilt* frame, const QString& nome)
{
    GravarIni(kSecaoSaldoAntecipacao, chave(nome + QStringLiteral("Itens")),
              QString::number(frame->lbItens->count()), kIni);
    for (int i = 0; i < frame->lbItens->count(); ++i)
        GravarIni(kSecaoSaldoAntecipacao, chave(nome) + QString::number(i),
                  frame->lbItens->item(i)->text().trimmed(), kIni);
}

void TFConsultarSaldoAntecipacao::FormShow()
{
    // Re-arms FormClose, which otherwise does nothing after its first run.
    fechado_ = false;
    // Everything except F counts as clients, an empty Tipo included; BT_ConsultarClick and
    // FormClose split the types the same way.
    const bool clientes = Tipo != QLatin1String("F");
    frmCliente->setVisible(clientes);
    frmFornecedor->setVisible(!clientes);
    try {
        MA_Data_Ini->setText(LerIni(kSecaoSaldoAntecipacao, chave(QStringLiteral("MA_Data_Ini")), {}, kIni));
        MA_Data_Fim->setText(LerIni(kSecaoSaldoAntecipacao, chave(QStringLiteral("MA_Data_Fim")), {}, kIni));
        if (clientes)
            CarregarListBox(frmCliente, QStringLiteral("frmCliente"));
        else
            CarregarListBox(frmFornecedor, QStringLiteral("frmFornecedor"));
    } catch (const std::exception& e) {
        // A failed read is reported and the dialog stays open with whatever was loaded up to that
        // point.
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
    }
}

void TFConsultarSaldoAntecipacao::BT_ConsultarClick()
{
    AdvanceBalance::Filtro f;
    f.tipo = Tipo == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("C");
    f.empresa = configuracaoEmpresa().CECODEMP;
    // An incomplete date does not stop the query: fromString gives an invalid QDate, which goes
    // into the filter as it is.
    f.inicio = QDate::fromString(MA_Data_Ini->text(), kData);
    f.fim = QDate::fromString(MA_Data_Fim->text(), kData);
    for (const QString& codigo : (f.tipo == QLatin1String("C") ? frmCliente : frmFornecedor)->codigos()) {
        bool ok = false;
        // This local hides the method chave inside the loop. Codes that are not whole numbers are
        // skipped, so " 12 " adds 12 and "A2" adds nothing.
        const int chave = codigo.trimmed().toInt(&ok);
        if (ok)
            f.partes << chave;
    }
    // Cleared before the query, so that after an error the grid is empty rather than showing rows
    // of an earlier filter.
    DG_Dados->setRowCount(0);
    QList<QVariantMap> linhas;
    try {
        linhas = AdvanceBalance::movimentos(f);
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
        return;
    }
    DG_Dados->setRowCount(int(linhas.size()));
    // A null date, such as that of a movement without settlement, shows as an empty cell.
    auto data = [](const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(kData); };
    // Empty or null amounts are replaced by the text 0 before Decimal parses them, so they are
    // formatted like a true zero.
    auto dinheiro = [](const QVariant& v) {
        return db::BrazilianNumber::format(QVariant(Decimal::fromString(v.toString().isEmpty() ? QStringLiteral("0")
                                                                                               : v.toString())
                                                        .toString(2)));
    };
    for (int i = 0; i < linhas.size(); ++i) {
        const QVariantMap& l = linhas.at(i);
        // The order must follow the header labels set in the constructor. The column headed Baixa,
        // index 5, shows the amount VLR_TITULO; the settlement date is at index 3.
        const QStringList textos = {l.value("DES_CNPJ").toString(),      l.value("CL_FANTASIA").toString(),
                                    data(l.value("DTA_INCLUSAO")),       data(l.value("DTA_BAIXA")),
                                    l.value("DES_TIPOLANCTO").toString(), dinheiro(l.value("VLR_TITULO")),
                                    dinheiro(l.value("VLR_SALDO"))};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            // Columns 5 and 6 hold the amounts and are aligned right.
            if (c >= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item, so it is not deleted here.
            DG_Dados->setItem(i, c, item);
        }
    }
    DG_Dados->resizeColumnsToContents();
}

void TFConsultarSaldoAntecipacao::FormClose()
{
    // Keeps a repeated call from saving twice; FormShow clears the flag again.
    if (fechado_)
        return;
    fechado_ = true;
    GravarIni(kSecaoSaldoAntecipacao, chave(QStringLiteral("MA_Data_Ini")), MA_Data_Ini->text(), kIni);
    GravarIni(kSecaoSaldoAntecipacao, chave(QStringLiteral("MA_Data_Fim")), MA_Data_Fim->text(), kIni);
    if (Tipo == QLatin1String("F"))
        gravarLista(frmFornecedor, QStringLiteral("frmFornecedor"));
    else
        gravarLista(frmCliente, QStringLiteral("frmCliente"));
}

// accept and reject of QDialog both lead here, as do Esc and the window's close button, which
// makes this the one place where saving covers them all.
void TFConsultarSaldoAntecipacao::done(int resultado)
{
    FormClose();
    QDialog::done(resultado);
}

}  // namespace kv::finance::receivables
