/*
 * Collects a company, a period and a list of products, and sends the resulting stock statement to
 * the printer box. The list widget shows the products while chaves_ holds their keys, and the
 * adding and removing handlers change both together because filtro() hands over only the keys.
 * Printing takes one filter, has ExtratoEstoque check it, fetches the products and only then
 * builds the report.
 */
#include "stock/forms/TFrmRelExtratoEstoq.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "stock/CodigosEstoque.h"
#include "stock/ColunasProduto.h"
#include "stock/SelecaoRecalculo.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

const QString kLegendaExtrato = QStringLiteral("KvMarlo");

}  // namespace

TFrmRelExtratoEstoq::TFrmRelExtratoEstoq(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmRelExtratoEstoq"));
    setWindowTitle(QStringLiteral("Relatório Estoque"));
    // Resolved once here, then used both to look up typed products and in the filter, so one open
    // dialog works with a single code column throughout.
    coluna_ = ColunaCodigoProduto(configuracaoEmpresa().campoCodigoCompras);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The callback reaches MaEmpresa through this at the time it runs, so it can be passed before
    // the member is assigned from the returned struct.
    const CampoCodigo empresa =
        novoCampoCodigo(this, g, 0, QStringLiteral("Empresa"), QStringLiteral("MaEmpresa"), 4, [this] {
            QString c, r;
            ui::PesquisaEmpresa(QString(), c, r);
            if (!c.trimmed().isEmpty())
                MaEmpresa->setText(c.trimmed());
        });
    MaEmpresa = empresa.edit;
    g->addWidget(new QLabel(QStringLiteral("Data Inicial"), this), 1, 0);
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    g->addWidget(MaDataI, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Final"), this), 2, 0);
    MaDataF = novoCampoData(this, QStringLiteral("MaDataF"));
    g->addWidget(MaDataF, 2, 1);
    const CampoCodigo produto =
        novoCampoCodigo(this, g, 3, QStringLiteral("Produto"), QStringLiteral("MaProduto"), 13, [this] {
            QString c, r;
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), configuracaoGlobal().codigo,
                                QString(), r);
            if (!c.trimmed().isEmpty())
                MaProduto->setText(c.trimmed());
        });
    MaProduto = produto.edit;
    raiz->addLayout(g);
    auto* botoesLista = new QHBoxLayout;
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a line
    // edit would then click one of them. Turning that off leaves Enter free for enterAvancaCampo.
    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* mais = botao(QStringLiteral("+"), "BitBtnMais");
    QPushButton* menos = botao(QStringLiteral("-"), "BitBtnMenos");
    QPushButton* todos = botao(QStringLiteral("++"), "BitBtnTodos");
    for (QPushButton* b : {mais, menos, todos})
        botoesLista->addWidget(b);
    botoesLista->addStretch();
    raiz->addLayout(botoesLista);
    ListBox_Produto = new QListWidget(this);
    ListBox_Produto->setObjectName(QStringLiteral("ListBox_Produto"));
    // Extended selection allows several rows at once, which is why removerClick walks the whole
    // list instead of taking the current row.
    ListBox_Produto->setSelectionMode(QAbstractItemView::ExtendedSelection);
    raiz->addWidget(ListBox_Produto);
    cbTipoPaisagem = new QCheckBox(QStringLiteral("Tipo Paisagem"), this);
    cbTipoPaisagem->setObjectName(QStringLiteral("cbTipoPaisagem"));
    cbTipoPaisagem->setChecked(true);
    raiz->addWidget(cbTipoPaisagem);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    BitBtnImprimir = botao(QStringLiteral("&Imprimir"), "BitBtnImprimir");
    BitBtnSair = botao(QStringLiteral("&Sair"), "BitBtnSair");
    botoes->addStretch();
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(mais, &QPushButton::clicked, this, &TFrmRelExtratoEstoq::adicionarClick);
    connect(menos, &QPushButton::clicked, this, &TFrmRelExtratoEstoq::removerClick);
    connect(todos, &QPushButton::clicked, this, &TFrmRelExtratoEstoq::todosClick);
    connect(MaEmpresa, &QLineEdit::editingFinished, this, &TFrmRelExtratoEstoq::MaEmpresaExit);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelExtratoEstoq::ImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
}

// Pads a numeric code with zeros to four characters, so "7" becomes "0007" and "0012" stays as it
// is. Empty or non-numeric text fails toInt and is left alone.
void TFrmRelExtratoEstoq::MaEmpresaExit()
{
    const QString t = MaEmpresa->text().trimmed();
    bool numero = false;
    t.toInt(&numero);
    if (numero)
        MaEmpresa->setText(t.rightJustified(4, QLatin1Char('0')));
}

// Looks the code up in upper case through coluna_. The field is cleared and focused again whether
// or not the product was found, ready for the next code. Nothing looks for duplicates: adding a
// product twice gives two lines and two keys.
void TFrmRelExtratoEstoq::adicionarClick()
{
    if (!MaProduto->text().trimmed().isEmpty()) {
        const auto p = produtoParaRecalculo(coluna_, MaProduto->text().trimmed().toUpper());
        if (!p) {
            MessageService::warning(kLegendaExtrato, QStringLiteral("Produto não cadastrado."));
        } else {
            // The line and its key are appended as a pair, so row i of the widget and chaves_[i]
            // stay the same product.
            ListBox_Produto->addItem(p->linha);
            chaves_ << p->PR_REGISTRO;
        }
    }
    MaProduto->clear();
    MaProduto->setFocus();
}

// Replaces the list instead of adding to it. When no product comes back, the current selection is
// kept, since the return comes before both clears.
void TFrmRelExtratoEstoq::todosClick()
{
    const QList<ProdutoSelecionado> todos = todosParaRecalculo(coluna_, false);
    if (todos.isEmpty())
        return;
    ListBox_Produto->clear();
    chaves_.clear();
    for (const ProdutoSelecionado& p : todos) {
        ListBox_Produto->addItem(p.linha);
        chaves_ << p.PR_REGISTRO;
    }
}

void TFrmRelExtratoEstoq::removerClick()
{
    // Goes from the last row to the first because a removal shifts the rows below it. With rows 1
    // and 3 selected, taking 3 first leaves row 1 where it was, and the same index still fits
    // chaves_.
    for (int i = ListBox_Produto->count() - 1; i >= 0; --i)
        if (ListBox_Produto->item(i)->isSelected()) {
            // takeItem gives ownership to the caller, so the item has to be deleted here.
            delete ListBox_Produto->takeItem(i);
            chaves_.removeAt(i);
        }
    MaProduto->clear();
}

// The dates go out as typed text, unchecked; ImprimirClick passes them to
// ExtratoEstoque::verificar before using them.
FiltroExtratoEstoque TFrmRelExtratoEstoq::filtro() const
{
    FiltroExtratoEstoque f;
    f.empresa = MaEmpresa->text();
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.produtos = chaves_;
    f.coluna = coluna_;
    f.paisagem = cbTipoPaisagem->isChecked();
    return f;
}

bool TFrmRelExtratoEstoq::ImprimirClick()
{
    const FiltroExtratoEstoque f = filtro();
    // A value here means the filter was refused. Its aviso flag chooses between warning and error,
    // and any foco other than "MaDataI" puts the cursor in the final date.
    if (const auto recusa = ExtratoEstoque::verificar(f)) {
        if (recusa->aviso)
            MessageService::warning(kLegendaExtrato, recusa->texto);
        else
            MessageService::error(kLegendaExtrato, recusa->texto);
        (recusa->foco == QLatin1String("MaDataI") ? MaDataI : MaDataF)->setFocus();
        return false;
    }
    const QList<ProdutoExtrato> produtos = ExtratoEstoque::produtos(f);
    if (produtos.isEmpty())
        return false;  // nothing to print, and nothing said
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    return impressora->entregar(std::make_shared<ui::ReportStream>(ExtratoEstoque::relatorio(f, produtos, usuario)));
}

}  // namespace kv::stock
