/*
 * Searches the stock at a date, optionally for one product or company, and lets the result be
 * browsed, exported or printed. LocalizarClick fills linhas_ and builds the table in the same
 * order, so a table row number is also an index into linhas_; linhaAtual and abrirProduto rely on
 * this, and sorting the table alone would break it. Export and print read linhas_ rather than the
 * cells. verCompra_, settled once in the constructor, decides whether the purchase price appears
 * in the table, the workbook and the report.
 */
#include "stock/forms/TFrmConsultaEstoque.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/SpreadsheetExport.h"
#include "common/StoredPictures.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "stock/CodigosEstoque.h"
#include "stock/ColunasProduto.h"
#include "stock/StockFormCalls.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

const QString kLegendaConsulta = QStringLiteral("KvMarlo");

}  // namespace

TFrmConsultaEstoque::TFrmConsultaEstoque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmConsultaEstoque"));
    setWindowTitle(QStringLiteral("Consulta de Estoque"));
    // The same column serves the name lookup in maProdutoExit and the filter of the search, so
    // both read the typed code alike.
    coluna_ = ColunaCodigoProduto(configuracaoEmpresa().campoCodigoCompras);
    // The purchase price is for the holders of this window's delete right.
    users::TConfigModulos& direitos = users::configModulos();
    // configModulos() is a shared object, so the form's name is set before loading, and Excluir is
    // cleared so that a right left by another form is not taken for this one's.
    direitos.NomeForm = QStringLiteral("frmConsultaEstoque");
    try {
        direitos.Excluir = false;
        direitos.CarregarPermissoesForm();
        verCompra_ = direitos.Excluir;
    } catch (const db::DatabaseError&) {
        // When the rights cannot be read, the purchase price stays hidden and the window still
        // opens.
        verCompra_ = false;
    }

    auto* raiz = new QVBoxLayout(this);
    auto* selecao = new QGroupBox(QStringLiteral(" Seleção "), this);
    auto* g = new QGridLayout(selecao);
    g->addWidget(new QLabel(QStringLiteral("Data"), selecao), 0, 0);
    maData = novoCampoData(selecao, QStringLiteral("maData"));
    mostrarData(maData, QDate::currentDate());
    g->addWidget(maData, 0, 1);
    produto_ = novoCampoCodigo(selecao, g, 1, QStringLiteral("Produto"), QStringLiteral("maProduto"), 13, [this] {
        QString c, r;
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), configuracaoGlobal().codigo,
                            QString(), r);
        if (!c.trimmed().isEmpty()) {
            maProduto->setText(c.trimmed());
            // setText does not emit editingFinished, so the check made on leaving the field is
            // called by hand to fill in the description.
            maProdutoExit();
        }
    });
    maProduto = produto_.edit;
    empresa_ = novoCampoCodigo(selecao, g, 2, QStringLiteral("Empresa"), QStringLiteral("maEmpresa"), 4, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QString(), c, r);
        if (!c.trimmed().isEmpty()) {
            maEmpresa->setText(c.trimmed());
            maEmpresaExit();
        }
    });
    maEmpresa = empresa_.edit;
    maEmpresa->setText(configuracaoGlobal().codigo);
    raiz->addWidget(selecao);

    lblEmpresa = new QLabel(this);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    raiz->addWidget(lblEmpresa);
    grdSaldo = new QTableWidget(0, 5, this);
    grdSaldo->setObjectName(QStringLiteral("grdSaldo"));
    grdSaldo->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"),
                                         QStringLiteral("Valor Compra"), QStringLiteral("Valor Venda"),
                                         QStringLiteral("Saldo")});
    grdSaldo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSaldo->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSaldo->horizontalHeader()->setSectionResizeMode(cDescricao, QHeaderView::Stretch);
    grdSaldo->setColumnHidden(cCompra, !verCompra_);
    raiz->addWidget(grdSaldo, 1);

    impressora = new ui::ReportPrinterBox(true, this);
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnLocalizar->setObjectName(QStringLiteral("BtnLocalizar"));
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    botoes->addStretch();
    for (QPushButton* b : {BtnLocalizar, BtnImprimir, BtnSair}) {
        // Keeps Enter in a field from pressing a button, which a dialog would otherwise do, and
        // leaves the key to enterAvancaCampo below.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TFrmConsultaEstoque::LocalizarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmConsultaEstoque::ImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(maEmpresa, &QLineEdit::editingFinished, this, &TFrmConsultaEstoque::maEmpresaExit);
    connect(maProduto, &QLineEdit::editingFinished, this, &TFrmConsultaEstoque::maProdutoExit);
    // The lambda takes just the new row of the signal's arguments. That row is -1 when the table
    // is emptied, which linhaAtual ignores.
    connect(grdSaldo, &QTableWidget::currentCellChanged, this, [this](int linha) { linhaAtual(linha); });
    connect(grdSaldo, &QTableWidget::cellDoubleClicked, this, [this](int linha) { abrirProduto(linha); });
    grdSaldo->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* exportar = new QAction(QStringLiteral("Exportar para Microsoft Excel..."), grdSaldo);
    exportar->setObjectName(QStringLiteral("Exportarparaexcel1"));
    grdSaldo->addAction(exportar);
    connect(exportar, &QAction::triggered, this, [this] { exportarClick(); });
    ui::enterAvancaCampo(this, {grdSaldo});
    resize(820, 600);
}

bool TFrmConsultaEstoque::abrirProduto(int linha)
{
    // The row is checked against linhas_, not the table, and a line without a product key has no
    // registration to open.
    if (linha < 0 || linha >= linhas_.size() || linhas_.at(linha).PR_REGISTRO <= 0)
        return false;
    const LinhaConsultaEstoque& l = linhas_.at(linha);
    // The product's row lives in the registry company of the row's company.
    // What goes wrong in the registry stays there; a call whose types do not
    // match is a fault of the program and is not swallowed.
    try {
        return ui::openForm(this, kCadProdutos,
                            registries::ProductFormRequest{l.PR_REGISTRO, EmpresaDosProdutos(l.CECODEMP)})
            .has_value();
    } catch (const ui::FormEntryMismatch&) {
        // Handlers are tried in order, so this one must stand before the general one, which would
        // turn the mismatch into a plain false.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

QString TFrmConsultaEstoque::descricaoProduto() const
{
    return produto_.nome->text();
}

void TFrmConsultaEstoque::maProdutoExit()
{
    maProduto->setText(maProduto->text().trimmed().toUpper());
    // Unlike the company, an unknown product is not refused here: the typed code stays, and the
    // label shows whatever the lookup returns.
    produto_.nome->setText(maProduto->text().isEmpty() ? QString() : DescricaoProduto(coluna_, maProduto->text()));
}

bool TFrmConsultaEstoque::maEmpresaExit()
{
    const QString texto = maEmpresa->text().trimmed();
    // A blank company is accepted, and LocalizarClick also lets it through without the check.
    if (texto.isEmpty())
        return true;
    const QString codigo = CodigoEmpresaDigitado(texto);
    // The full code replaces the typed one, because filtro reads the company straight from this
    // field.
    maEmpresa->setText(codigo);
    // This check comes before the name lookup, so a company it refuses is not looked up and its
    // name is not shown.
    if (!users::frmUsuFiles().ValidarEmpresa(codigo, maEmpresa, false)) {
        empresa_.nome->clear();
        return false;
    }
    const QString nome = NomeEmpresa(codigo);
    if (nome.isEmpty()) {
        MessageService::warning(kLegendaConsulta, QStringLiteral("Empresa não cadastrada."));
        empresa_.nome->clear();
        maEmpresa->setFocus();
        return false;
    }
    empresa_.nome->setText(nome);
    return true;
}

FiltroConsultaEstoque TFrmConsultaEstoque::filtro() const
{
    FiltroConsultaEstoque f;
    // Invalid when the field is blank or unreadable, so LocalizarClick tests the date before it
    // asks for the filter.
    f.data = dataDigitada(maData);
    f.produto = maProduto->text();
    f.empresa = maEmpresa->text();
    f.coluna = coluna_;
    return f;
}

bool TFrmConsultaEstoque::LocalizarClick()
{
    const QString empresa = maEmpresa->text().trimmed();
    // Checked again because the signal that runs maEmpresaExit discards its result, so a refused
    // code may still be in the field.
    if (!empresa.isEmpty() &&
        !users::frmUsuFiles().ValidarEmpresa(CodigoEmpresaDigitado(empresa), maEmpresa, false))
        return false;
    if (!dataDigitada(maData).isValid()) {
        MessageService::warning(kLegendaConsulta, QStringLiteral("Favor informar uma data."));
        maData->setFocus();
        return false;
    }
    // If the query throws, the assignment does not happen, and the previous rows, the table and
    // pesquisado_ stay as they were.
    linhas_ = consultarEstoque(filtro());
    pesquisado_ = true;
    grdSaldo->setRowCount(0);
    const QString mascara = QStringLiteral("###,###,##0.00");
    for (const LinhaConsultaEstoque& l : linhas_) {
        const int r = grdSaldo->rowCount();
        grdSaldo->insertRow(r);
        // The cells must follow the order of the header labels, as the loop below places them by
        // position.
        const QStringList celulas{l.CODIGO, l.PR_DESCRICAO, ui::formatNumber(l.PR_VLRCOMPRA, mascara),
                                  ui::formatNumber(l.PR_VLRVENDA, mascara), ui::formatNumber(l.QTDE, mascara)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas.at(c));
            // The columns from cCompra on hold amounts and are aligned to the right; the code and
            // the description before it keep the default.
            if (c >= cCompra)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdSaldo->setItem(r, c, item);
        }
    }
    grdSaldo->setColumnWidth(cCodigo, 100);
    if (linhas_.isEmpty()) {
        lblEmpresa->clear();
        MessageService::information(kLegendaConsulta, QStringLiteral("Produto sem movimentação."));
    } else {
        grdSaldo->setCurrentCell(0, cCodigo);
        // Called directly as well, so the company label is filled even if setting the current cell
        // raised no change.
        linhaAtual(0);
    }
    // True means that the search ran, even when it found no rows.
    return true;
}

void TFrmConsultaEstoque::linhaAtual(int linha)
{
    if (linha < 0 || linha >= linhas_.size())
        return;
    const QString empresa = linhas_.at(linha).CECODEMP;
    // With code "0001" and name "MATRIZ" the label reads "0001 - MATRIZ". It follows the selected
    // row, since a search without a company can bring rows of several.
    lblEmpresa->setText(empresa + QStringLiteral(" - ") + NomeEmpresa(empresa));
}

bool TFrmConsultaEstoque::exportarClick(const QString& arquivo)
{
    const QString destino =
        arquivo.isEmpty() ? QFileDialog::getSaveFileName(this, QString(), QString(),
                                                         QStringLiteral("Planilha do Microsoft Excel (*.xls)"))
                          : arquivo;
    // A cancelled file dialog returns an empty name, which ends the export without a message.
    if (destino.isEmpty())
        return false;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        GravarPlanilhaValores(ArquivoPlanilha(destino), planilhaConsultaEstoque(linhas_, verCompra_));
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        // Override cursors stack, so each path out of the export takes off the one it set, and
        // does so before its message appears.
        QApplication::restoreOverrideCursor();
        MessageService::error(kLegendaConsulta, QString::fromUtf8(e.what()));
        return false;
    }
    MessageService::information(kLegendaConsulta, QStringLiteral("Operação Concluída!!!"));
    return true;
}

bool TFrmConsultaEstoque::ImprimirClick()
{
    // Before the first search the button does nothing and says nothing; after a search that found
    // no rows, the user is warned.
    if (!pesquisado_)
        return false;
    if (linhas_.isEmpty()) {
        MessageService::warning(kLegendaConsulta, QStringLiteral("Nenhum produto selecionado."));
        return false;
    }
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (...) {
        // The logo is optional: whatever goes wrong while loading it, the report is printed with
        // an empty image, and a partly loaded one is dropped.
        logo = QImage();
    }
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    // The report is built from the rows already found, without a new query, and handed to the
    // printer box under shared ownership, so it does not depend on this method's locals.
    return impressora->entregar(std::make_shared<ui::ReportStream>(
        relatorioConsultaEstoque(linhas_, filtro(), verCompra_, usuario, logo)));
}

}  // namespace kv::stock
