/*
 * Lists contract commissions by company, seller, date range and payment, totals them and prints
 * them. localizar builds a filter from the widgets, has it checked, and stores the result in
 * linhas_, which the grid, the totals, the company label and the report all draw on. Grid row and
 * list index are the same number, so the two must be refilled together. The seller's key is not
 * read from its edit but remembered in vendedor_ when the edit is left.
 */
#include "sales/forms/TFrmConsultaComissaoContrato.h"
#include "platform/gui/GridTitleWidths.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/CommissionTables.h"
#include "sales/forms/CommissionPreview.h"
#include "sales/forms/TFrmRelComissaoContrato.h"
#include "ui/NumberMask.h"
#include "ui/ReportDocument.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::sales {

namespace {
// Ties a grid column to the field it shows: campo is the name looked up in the row, titulo is
// UTF-8 text for the header, and largura is the width handed to fitColumnWidth.
struct ColunaComissao {
    const char* campo;
    const char* titulo;
    int largura;
};
// The order here is the order on screen, and the header and fill loops both run over this array,
// so a new entry becomes a new column. Its text is merely trimmed unless localizar names the field
// as a number or a date.
const ColunaComissao kColunas[] = {
    {"VE_DESCRICAO", "Vendedor", 120},        {"CL_RAZAO", "Cliente", 187},
    {"CM_DTACADASTRO", "Data", 79},           {"TI_DUPLICATA", "Duplicata", 90},
    {"NF_NUMERO", "NF. Número", 80},          {"PR_DESCRICAO", "Produto", 150},
    {"CM_VLRPRODUTO", "Valor Prod.", 90},     {"VE_COMISSAO", "% Comissão", 90},
    {"VALORCOMISSAO", "Valor Comissão", 105}, {"TI_BAIXADO", "TI_BAIXADO", 70},
    {"LA_COMPLEMENTO", "Complemento", 150}};
const QString kValor = QStringLiteral("###,###,###,##0.00");
}  // namespace

TFrmConsultaComissaoContrato::TFrmConsultaComissaoContrato(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmConsultaComissaoContrato"));
    setWindowTitle(QStringLiteral("Consulta Comissões Contratos"));
    resize(1000, 600);
    auto* root = new QVBoxLayout(this);
    auto* f = new QGridLayout;
    MaEmpresa = new QLineEdit(this);
    MaEmpresa->setMaxLength(4);
    MaEmpresa->setFixedWidth(60);
    MaVendedor = new QLineEdit(this);
    MaVendedor->setMaxLength(4);
    MaVendedor->setFixedWidth(60);
    CoData = new QComboBox(this);
    CoData->addItems({QStringLiteral("Emissão Título"), QStringLiteral("Vencimento Título"),
                      QStringLiteral("Pagamento Título"), QStringLiteral("Emissão Comissão")});
    // Starts with no kind of date chosen, which filtro turns into Nenhuma.
    CoData->setCurrentIndex(-1);
    MaDataI = new QLineEdit(this);
    MaDataF = new QLineEdit(this);
    for (QLineEdit* e : {MaDataI, MaDataF}) {
        // With this mask text() keeps the slashes, so an edit with no digits reads as "//" and not
        // as an empty string.
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        e->setFixedWidth(90);
    }
    ckbPagos = new QCheckBox(QStringLiteral("Somente Pagos"), this);
    f->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    f->addWidget(MaEmpresa, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("Vendedor"), this), 0, 2);
    f->addWidget(MaVendedor, 0, 3);
    f->addWidget(new QLabel(QStringLiteral(" Intervalo de Datas  Ordem"), this), 0, 4);
    f->addWidget(CoData, 0, 5);
    f->addWidget(new QLabel(QStringLiteral("Inicial"), this), 0, 6);
    f->addWidget(MaDataI, 0, 7);
    f->addWidget(new QLabel(QStringLiteral("Final"), this), 0, 8);
    f->addWidget(MaDataF, 0, 9);
    f->addWidget(ckbPagos, 0, 10);
    f->setColumnStretch(11, 1);
    root->addLayout(f);
    lbEmpresa = new QLabel(this);
    root->addWidget(lbEmpresa);
    DBGrid1 = new QTableWidget(0, int(std::size(kColunas)), this);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < int(std::size(kColunas)); ++c) {
        DBGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColunas[c].titulo)));
        fitColumnWidth(*DBGrid1, c, kColunas[c].largura);
    }
    // The signal carries four numbers and the lambda takes only the first, the new current row. It
    // is -1 when the grid has no current cell.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row) { mostrarEmpresaDaLinha(row); });
    root->addWidget(DBGrid1, 1);
    auto* t = new QGridLayout;
    const char* nomes[] = {"Comissões referente a títulos em aberto", "Comissões referente a títulos pagos",
                           "Total de comissões"};
    // Points at the three member arrays, so the assignments in the loop fill the members
    // themselves. The order must match nomes: index 0 is the open titles, 1 the paid ones and 2
    // the total. Within a line, the labels hold count, value and percentage, the order in which
    // localizar writes them.
    QLabel** linhas[] = {lbAbertos, lbPagos, lbTotal};
    for (int i = 0; i < 3; ++i) {
        t->addWidget(new QLabel(QString::fromUtf8(nomes[i]), this), i, 0);
        const char* iniciais[] = {"0", "0,00", "0,00 %"};
        for (int j = 0; j < 3; ++j) {
            linhas[i][j] = new QLabel(QString::fromLatin1(iniciais[j]), this);
            linhas[i][j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            linhas[i][j]->setMinimumWidth(100);
            t->addWidget(linhas[i][j], i, j + 1);
        }
    }
    t->setColumnStretch(4, 1);
    root->addLayout(t);
    auto* b = new QHBoxLayout;
    btLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    b->addStretch();
    b->addWidget(btLocalizar);
    b->addWidget(btImprimir);
    b->addWidget(btSair);
    root->addLayout(b);
    connect(btLocalizar, &QPushButton::clicked, this, [this] { localizar(); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    connect(MaEmpresa, &QLineEdit::editingFinished, this, [this] { empresaSaiu(); });
    connect(MaVendedor, &QLineEdit::editingFinished, this, [this] { vendedorSaiu(); });
}

void TFrmConsultaComissaoContrato::empresaSaiu()
{
    if (MaEmpresa->text().trimmed().isEmpty())
        return;
    // The edit is rewritten with what empresaDigitada makes of the typed code, and the existence
    // check uses that rewritten text. If nothing is left of it, the check is skipped.
    MaEmpresa->setText(ContractCommissions::empresaDigitada(MaEmpresa->text()));
    if (!MaEmpresa->text().isEmpty() && !ContractCommissions::empresaExiste(MaEmpresa->text())) {
        MessageService::warning(configuracaoEmpresa().caption, QStringLiteral("Empresa não cadastrado."));
        MaEmpresa->setFocus();
    }
}

// Turns the typed code into the key that filtro sends. An emptied edit resets the key to 0, the
// value filtro also uses for no seller.
void TFrmConsultaComissaoContrato::vendedorSaiu()
{
    if (MaVendedor->text().trimmed().isEmpty()) {
        vendedor_ = 0;
        return;
    }
    // Sellers of the current company only.
    const auto v = CommissionTables::vendedorPorCodigo(MaVendedor->text());
    if (!v) {
        MessageService::warning(configuracaoEmpresa().caption, QStringLiteral("Vendedor não cadastrado."));
        MaVendedor->setFocus();
        return;
    }
    vendedor_ = v->first;
}

// Gathers the widgets' present state without checking it; localizar has the result verified before
// it is used.
ContractCommissionFilter TFrmConsultaComissaoContrato::filtro() const
{
    ContractCommissionFilter f;
    f.empresa = MaEmpresa->text().trimmed();
    f.vendedor = MaVendedor->text().trimmed().isEmpty() ? 0 : vendedor_;
    // The combo's index is shifted by one to reach the enumeration: index 0, "Emissão Título",
    // becomes value 1 and index 3, "Emissão Comissão", becomes 4. The combo's items and the
    // enumeration must therefore keep the same order.
    f.data = CoData->currentIndex() < 0 ? ContractCommissionFilter::Data::Nenhuma
                                        : ContractCommissionFilter::Data(CoData->currentIndex() + 1);
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.somentePagos = ckbPagos->isChecked();
    return f;
}

void TFrmConsultaComissaoContrato::localizar()
{
    const ContractCommissionFilter f = filtro();
    // The focus is chosen from the wording of the message: one containing "inicial" in lower case
    // goes to the first date, any other to the last. Rewording those messages can send the user to
    // the wrong edit.
    if (const auto erro = ContractCommissions::verificar(f)) {
        MessageService::warning(configuracaoEmpresa().caption, *erro);
        (erro->contains(QLatin1String("inicial")) ? MaDataI : MaDataF)->setFocus();
        return;
    }
    // The list is replaced before the grid is resized, because shrinking the grid can move the
    // current cell and so call mostrarEmpresaDaLinha, which must already see the new rows.
    linhas_ = ContractCommissions::listar(f);
    DBGrid1->setRowCount(int(linhas_.size()));
    const QColor azul(194, 243, 254);
    for (int r = 0; r < linhas_.size(); ++r) {
        const OrderRow& l = linhas_.at(r);
        // Only a trimmed "N" gives a white row; any other content, an empty one included, gives
        // the blue one.
        const bool branco = textOf(l, QStringLiteral("TI_BAIXADO")).trimmed() == QLatin1String("N");
        for (int c = 0; c < int(std::size(kColunas)); ++c) {
            // The field's name decides the format: three numeric fields use the kValor mask and
            // are aligned right, the registration date is written as day, month and year, and the
            // rest is trimmed text.
            const QString campo = QString::fromLatin1(kColunas[c].campo);
            QString texto;
            if (campo == QLatin1String("CM_VLRPRODUTO") || campo == QLatin1String("VE_COMISSAO") ||
                campo == QLatin1String("VALORCOMISSAO"))
                texto = ui::formatNumber(decimalOf(l, campo), kValor);
            else if (campo == QLatin1String("CM_DTACADASTRO"))
                texto = l.value(campo).toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else
                texto = textOf(l, campo).trimmed();
            auto* item = new QTableWidgetItem(texto);
            if (campo == QLatin1String("CM_VLRPRODUTO") || campo == QLatin1String("VE_COMISSAO") ||
                campo == QLatin1String("VALORCOMISSAO"))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setBackground(branco ? QColor(Qt::white) : azul);
            // The table takes ownership of the item and deletes the one that was in that cell, so
            // repeated searches do not pile items up.
            DBGrid1->setItem(r, c, item);
        }
    }
    if (!linhas_.isEmpty()) {
        const ContractCommissionTotals t = ContractCommissions::totais(linhas_);
        // Fills one line of labels from a count, a value and a percentage; l is one of the
        // three-label member arrays.
        const auto mostra = [](QLabel** l, int n, const Decimal& v, const Decimal& p) {
            l[0]->setText(QString::number(n));
            l[1]->setText(ui::formatNumber(v, QStringLiteral("###,###,##0.00")));
            l[2]->setText(ui::formatNumber(p, QStringLiteral("##0.00")) + QStringLiteral(" %"));
        };
        mostra(lbAbertos, t.abertos, t.valorAbertos, t.percentualAbertos);
        mostra(lbPagos, t.pagos, t.valorPagos, t.percentualPagos);
        // The total line is the sum of the two above it, percentages included: 3 open and 2 paid
        // titles show 5.
        mostra(lbTotal, t.abertos + t.pagos, t.valorAbertos + t.valorPagos,
               t.percentualAbertos + t.percentualPagos);
        // A move of the current cell to the first row reaches mostrarEmpresaDaLinha through
        // currentCellChanged.
        DBGrid1->setCurrentCell(0, 0);
    }
}

// The range check covers both the -1 of a grid without a current cell and a row beyond the list. A
// code "12" is shown as "12 - " followed by the company's name; with no code the name is not
// looked up and the label is emptied.
void TFrmConsultaComissaoContrato::mostrarEmpresaDaLinha(int row)
{
    if (row < 0 || row >= linhas_.size()) {
        lbEmpresa->clear();
        return;
    }
    const QString cod = textOf(linhas_.at(row), QStringLiteral("CECODEMP")).trimmed();
    lbEmpresa->setText(
        cod.isEmpty() ? QString() : cod + QStringLiteral(" - ") + ContractCommissions::razaoDaEmpresa(cod));
}

void TFrmConsultaComissaoContrato::imprimir()
{
    // Prints the rows of the last search, not what the filter widgets say now, and does nothing
    // when that search found none.
    if (linhas_.isEmpty())
        return;
    const QList<OrderRow> vendedores = ContractCommissions::vendedores(linhas_);
    // The dialog is a local object that outlives its modal run, so agrupado can still be read from
    // it when the report is chosen below.
    TFrmRelComissaoContrato dialogo(this);
    ModalRunner::exec(dialogo);
    const QVariantMap par{
        {QStringLiteral("Data"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Usuario"),
         users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario)}};
    // The user's answer changes only which report is named; rows, sellers and parameters are the
    // same for both.
    mostrarRelatorioDeVendas(ContractCommissions::relatorio(
        dialogo.agrupado() ? QStringLiteral("ComissaoContratoAgrupado") : QStringLiteral("ComissaoContrato"),
        linhas_, vendedores, par));
}

}  // namespace kv::sales
