/*
 * Lets the user gather products into a list and then recalculates their average cost in one unit
 * of work. The list widget and chaves_ run in parallel, line i of one belonging to key i of the
 * other, so the handlers that add, replace or remove lines change both together. The radio buttons
 * decide whether a code means a product or a group, for the search as well as for adding. The
 * recalculation takes the keys alone and reports progress to the bar while it runs.
 */
#include "stock/forms/TFrmRecalculoCusto.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "stock/RecalculoCustoMedio.h"
#include "stock/SelecaoRecalculo.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::stock {

namespace {

const QString kLegendaFixa = QStringLiteral("KvMarlo");

}  // namespace

TFrmRecalculoCusto::TFrmRecalculoCusto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmRecalculoCusto"));
    setWindowTitle(QStringLiteral("Recálculo Custo Médio"));
    auto* raiz = new QVBoxLayout(this);

    auto* modos = new QHBoxLayout;
    rbProduto = new QRadioButton(QStringLiteral("Produto"), this);
    rbProduto->setObjectName(QStringLiteral("rbProduto"));
    rbProduto->setChecked(true);
    rbGrupo = new QRadioButton(QStringLiteral("Grupo Produto"), this);
    rbGrupo->setObjectName(QStringLiteral("rbGrupo"));
    modos->addWidget(rbProduto);
    modos->addWidget(rbGrupo);
    modos->addStretch();
    raiz->addLayout(modos);

    auto* linha = new QHBoxLayout;
    MaProduto = new QLineEdit(this);
    MaProduto->setObjectName(QStringLiteral("MaProduto"));
    MaProduto->setMaxLength(13);
    ui::adicionarPesquisa(MaProduto, QStringLiteral("spProduto"), [this] { spProdutoClick(); });
    // Auto-default is switched off so that Enter in the code field does not press one of these
    // buttons.
    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    BitBtn11 = botao(QStringLiteral("+"), "BitBtn11");
    BitBtn13 = botao(QStringLiteral("++"), "BitBtn13");
    BitBtn12 = botao(QStringLiteral("-"), "BitBtn12");
    linha->addWidget(MaProduto, 1);
    linha->addWidget(BitBtn11);
    linha->addWidget(BitBtn13);
    linha->addWidget(BitBtn12);
    raiz->addLayout(linha);

    ListBox_Produto = new QListWidget(this);
    ListBox_Produto->setObjectName(QStringLiteral("ListBox_Produto"));
    ListBox_Produto->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox_Produto->setMinimumSize(420, 260);
    raiz->addWidget(ListBox_Produto, 1);

    PnlProgresso = new QWidget(this);
    PnlProgresso->setObjectName(QStringLiteral("PnlProgresso"));
    auto* progresso = new QVBoxLayout(PnlProgresso);
    progresso->addWidget(new QLabel(QStringLiteral("Aguarde... Efetuando recalculo..."), PnlProgresso));
    ProgressBar1 = new QProgressBar(PnlProgresso);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    progresso->addWidget(ProgressBar1);
    PnlProgresso->hide();
    raiz->addWidget(PnlProgresso);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = botao(QStringLiteral("&Recalcular"), "BitBtn1");
    BitBtn2 = botao(QStringLiteral("&Fechar"), "BitBtn2");
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);

    connect(BitBtn11, &QPushButton::clicked, this, &TFrmRecalculoCusto::BitBtn11Click);
    connect(BitBtn13, &QPushButton::clicked, this, &TFrmRecalculoCusto::BitBtn13Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TFrmRecalculoCusto::BitBtn12Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmRecalculoCusto::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
    setFixedSize(sizeHint());
}

QString TFrmRecalculoCusto::coluna() const
{
    return configuracaoEmpresa().campoCodigoCompras;
}

// Only fills the field; the product or group enters the list through BitBtn11Click. A blank code
// from the search keeps what was typed.
void TFrmRecalculoCusto::spProdutoClick()
{
    QString codigo, registro;
    if (rbProduto->isChecked())
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                            configuracaoGlobal().codigo, QString(), registro);
    else
        ui::PesquisaGrupoProduto(QStringLiteral("TfrmCadGrupoProdutos"), codigo, configuracaoGlobal().codigo,
                                 registro);
    if (!codigo.trimmed().isEmpty())
        MaProduto->setText(codigo.trimmed());
}

// Nothing is appended until the lookup has succeeded, and a failure keeps the text and the focus
// in the field for correction. Product mode adds one line, group mode one for each product found.
// Existing lines are not compared, so a product added twice takes two lines and two keys.
void TFrmRecalculoCusto::BitBtn11Click()
{
    const QString codigo = MaProduto->text().trimmed();
    if (codigo.isEmpty())
        return;
    QList<ProdutoSelecionado> achados;
    if (rbProduto->isChecked()) {
        MaProduto->setText(codigoParaRecalculo(coluna(), codigo));
        if (const auto p = produtoParaRecalculo(coluna(), codigo))
            achados.append(*p);
        else {
            MessageService::warning(kLegendaFixa, QStringLiteral("Produto não cadastrado."));
            MaProduto->setFocus();
            return;
        }
    } else {
        achados = produtosDoGrupoParaRecalculo(coluna(), codigo);
        if (achados.isEmpty()) {
            MessageService::warning(kLegendaFixa, QStringLiteral("Não existe produtos para este grupo."));
            MaProduto->setFocus();
            return;
        }
    }
    for (const ProdutoSelecionado& p : achados) {
        ListBox_Produto->addItem(p.linha);
        chaves_.append(p.PR_REGISTRO);
    }
    MaProduto->clear();
    MaProduto->setFocus();
}

// Replaces the list, where BitBtn11Click appends. An empty result returns before the clearing, so
// the present choice survives it.
void TFrmRecalculoCusto::BitBtn13Click()
{
    const QList<ProdutoSelecionado> todos = todosParaRecalculo(coluna(), rbGrupo->isChecked());
    if (todos.isEmpty())
        return;
    ListBox_Produto->clear();
    chaves_.clear();
    for (const ProdutoSelecionado& p : todos) {
        ListBox_Produto->addItem(p.linha);
        chaves_.append(p.PR_REGISTRO);
    }
}

void TFrmRecalculoCusto::BitBtn12Click()
{
    for (int i = ListBox_Produto->count() - 1; i >= 0; --i)
        if (ListBox_Produto->item(i)->isSelected()) {
            // takeItem gives up the widget's ownership of the item, so it has to be deleted here.
            delete ListBox_Produto->takeItem(i);
            chaves_.removeAt(i);
        }
    MaProduto->clear();
}

bool TFrmRecalculoCusto::BitBtn1Click()
{
    // Tests the keys and not the selection: every listed product goes into the run, and selecting
    // lines matters only for removal.
    if (chaves_.isEmpty()) {
        MessageService::warning(PegarNomeModulo(),
                                QStringLiteral("É necessário selecionar os produtos para o recalculo !"));
        return false;
    }
    {
        // The enclosing block ends the wait cursor before the closing message is shown.
        WaitCursor espera;
        // Empties the bar, which would otherwise start a second run with the values of the first.
        ProgressBar1->setRange(0, 1);
        ProgressBar1->setValue(0);
        PnlProgresso->show();
        try {
            // Declared inside the try, so an exception destroys it before the handler shows its
            // message. The commit is reached only when executar has returned normally.
            db::UnitOfWork work;
            RecalculoCustoMedio(configuracaoGlobal().codigo).executar(work, chaves_, [this](int feitos, int total) {
                // A range of 0 to 0 turns a QProgressBar into a busy indicator, so a total of 0
                // becomes 1.
                ProgressBar1->setMaximum(std::max(total, 1));
                ProgressBar1->setValue(feitos);
                // The run occupies the GUI thread, so events are processed here to repaint the
                // bar; excluding user input keeps a click on the recalculate button from starting
                // a second run inside the first.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            work.commit();
        } catch (const db::DatabaseError& e) {
            PnlProgresso->hide();
            MessageService::error(PegarNomeModulo(), e.message());
            return false;
        }
    }
    MessageService::information(PegarNomeModulo(), QStringLiteral("Recálculo concluído !"));
    PnlProgresso->hide();
    return true;
}

}  // namespace kv::stock
