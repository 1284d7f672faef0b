/*
 * Collects a period and an optional product range, turns them into a BillingByProductFilter and
 * hands the finished report to the printer box. A product bound is held twice: as the code in its
 * edit and as a numeric key in inicial_ or final_, refreshed when the edit loses focus or a search
 * returns a product. filtro() takes the keys as limits but looks at the edit texts to decide
 * whether a limit applies. Printing checks the dates first, then builds the filter, fetches the
 * lines and stops with a warning when there are none.
 */
#include "sales/forms/TfrmRelFaturamentoProduto.h"

#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "sales/forms/CurrentCompany.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/LastChoices.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

// With this input mask the slashes are part of text(), so a date left blank reads as "//" and not
// as an empty string. That is why validity is tested by parsing the text and not with isEmpty().
QLineEdit* dataDoFaturamentoProduto(QWidget* parent, const QString& nome, const QString& texto)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(texto);
    e->setFixedWidth(90);
    return e;
}

}  // namespace

TfrmRelFaturamentoProduto::TfrmRelFaturamentoProduto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmRelFaturamentoProduto"));
    setWindowTitle(QStringLiteral("Módulo de Impressão"));
    // The default period is a pair of texts already in the form the masked edits take: first is
    // the start date, second the end date.
    const auto periodo = BillingByProductReport::periodoPadrao(QDate::currentDate());
    auto* raiz = new QVBoxLayout(this);
    auto* opcoes = new QGroupBox(QStringLiteral(" Opções de Impressão "), this);
    auto* g = new QGridLayout(opcoes);
    auto* titulo = new QLabel(QStringLiteral("Faturamento por Produto"), opcoes);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    g->addWidget(titulo, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Emissão..............."), opcoes), 1, 0);
    g->addWidget(new QLabel(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), opcoes), 1, 1);
    EdProdutoInicial = new QLineEdit(opcoes);
    EdProdutoInicial->setObjectName(QStringLiteral("EdProdutoInicial"));
    EdProdutoFinal = new QLineEdit(opcoes);
    EdProdutoFinal->setObjectName(QStringLiteral("EdProdutoFinal"));
    LbProdutoInicial = new QLabel(opcoes);
    LbProdutoFinal = new QLabel(opcoes);
    auto* spI = new QPushButton(QStringLiteral("F2"), opcoes);
    auto* spF = new QPushButton(QStringLiteral("F2"), opcoes);
    for (QPushButton* b : {spI, spF})
        b->setFixedWidth(32);
    g->addWidget(new QLabel(QStringLiteral("Produto Inicial...."), opcoes), 2, 0);
    g->addWidget(EdProdutoInicial, 2, 1);
    g->addWidget(spI, 2, 2);
    g->addWidget(LbProdutoInicial, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Produto Final....."), opcoes), 3, 0);
    g->addWidget(EdProdutoFinal, 3, 1);
    g->addWidget(spF, 3, 2);
    g->addWidget(LbProdutoFinal, 3, 3);
    MaDataI = dataDoFaturamentoProduto(opcoes, QStringLiteral("MaDataI"), periodo.first);
    MaDataF = dataDoFaturamentoProduto(opcoes, QStringLiteral("MaDataF"), periodo.second);
    g->addWidget(new QLabel(QStringLiteral("Data Inicial........."), opcoes), 4, 0);
    g->addWidget(MaDataI, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Final..........."), opcoes), 5, 0);
    g->addWidget(MaDataF, 5, 1);
    g->setColumnStretch(3, 1);
    raiz->addWidget(opcoes);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BitBtnSair = new QPushButton(QStringLiteral("Sair"), this);
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);
    // The filter goes on after the four edits exist. It gives the form their focus-out and F2
    // events without a QLineEdit subclass.
    for (QLineEdit* e : {EdProdutoInicial, EdProdutoFinal, MaDataI, MaDataF})
        e->installEventFilter(this);
    // The bound is passed by reference, so the same search routine fills inicial_ here and final_
    // for the other button.
    connect(spI, &QPushButton::clicked, this, [this] { pesquisar(EdProdutoInicial, LbProdutoInicial, inicial_); });
    connect(spF, &QPushButton::clicked, this, [this] { pesquisar(EdProdutoFinal, LbProdutoFinal, final_); });
    connect(BitBtnImprimir, &QPushButton::clicked, this, [this] { BitBtnImprimirClick(); });
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    ui::LembrarEscolhas(this, {{"EdProdutoInicial", EdProdutoInicial},
                               {"EdProdutoFinal", EdProdutoFinal},
                               {"CBPreview", impressora->CBPreview}});
    // A remembered code is looked up again, as leaving its edit would, so the
    // range holds the product's key and its description is shown.
    if (!EdProdutoInicial->text().isEmpty())
        EdProdutoInicialExit();
    if (!EdProdutoFinal->text().isEmpty())
        EdProdutoFinalExit();
}

// Focus-out stands for the exit event of the edits, and F2 does the same as the button beside a
// product edit. The date edits have no search, so F2 on them falls through.
bool TfrmRelFaturamentoProduto::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == EdProdutoInicial)
            EdProdutoInicialExit();
        else if (watched == EdProdutoFinal)
            EdProdutoFinalExit();
        else if (watched == MaDataI || watched == MaDataF)
            MaDataExit();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        if (watched == EdProdutoInicial)
            pesquisar(EdProdutoInicial, LbProdutoInicial, inicial_);
        else if (watched == EdProdutoFinal)
            pesquisar(EdProdutoFinal, LbProdutoFinal, final_);
    }
    // The event is passed on even after it was handled here, because the edit still has to process
    // its own focus change.
    return QWidget::eventFilter(watched, event);
}

// Enter arrives here when the focused child did not consume it, and moves on to the next field.
// Returning without calling the base class leaves the event accepted, so it does not travel
// further up to a parent window.
void TfrmRelFaturamentoProduto::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// ExisteProduto both tests the code and loads the product into the data set, so the fields may be
// read only after it returned true. The emptiness test comes first and spares a blank edit the
// lookup.
void TfrmRelFaturamentoProduto::sairDoProduto(QLineEdit* edit, QLabel* descricao, int& limite)
{
    db::DataSet produtos;
    if (!edit->text().trimmed().isEmpty() && ExisteProduto(edit->text().trimmed(), produtos)) {
        descricao->setText(produtos.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed());
        limite = int(produtos.field(QStringLiteral("PR_REGISTRO")).asInteger());
    } else {
        descricao->clear();
    }
}

// A search that ends without a code leaves the edit, the description and the bound as they were.
void TfrmRelFaturamentoProduto::pesquisar(QLineEdit* edit, QLabel* descricao, int& limite)
{
    QString codigo, registro;
    ui::PesquisaProduto(QString(), codigo, QString(), empresaAtual(), QString(), registro);
    if (codigo.isEmpty())
        return;
    edit->setText(codigo);
    sairDoProduto(edit, descricao, limite);
    // The key returned by the search has the last word over the one sairDoProduto found by code.
    // An empty registro converts to 0 and keeps the key from the lookup.
    if (registro.toInt() > 0)
        limite = registro.toInt();
}

void TfrmRelFaturamentoProduto::EdProdutoInicialExit()
{
    sairDoProduto(EdProdutoInicial, LbProdutoInicial, inicial_);
}

void TfrmRelFaturamentoProduto::EdProdutoFinalExit()
{
    sairDoProduto(EdProdutoFinal, LbProdutoFinal, final_);
}

void TfrmRelFaturamentoProduto::MaDataExit()
{
    // Parsing rejects impossible days as well as unfinished ones: 31/02/2024 fills the mask but is
    // not a date.
    const auto valida = [](const QLineEdit* e) {
        return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")).isValid();
    };
    if (valida(MaDataI) && valida(MaDataF))
        return;
    // Both edits are reset even if just one was wrong, so the period stays a matching pair instead
    // of mixing a typed date with a default one.
    const auto periodo = BillingByProductReport::periodoPadrao(QDate::currentDate());
    MaDataI->setText(periodo.first);
    MaDataF->setText(periodo.second);
}

BillingByProductFilter TfrmRelFaturamentoProduto::filtro() const
{
    BillingByProductFilter f;
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    // Emptying an edit does not reset its key, so inicial_ or final_ may still hold an earlier
    // product. These two flags are what tells the report to ignore such a key.
    f.comInicial = !EdProdutoInicial->text().trimmed().isEmpty();
    f.comFinal = !EdProdutoFinal->text().trimmed().isEmpty();
    f.produtoInicial = inicial_;
    f.produtoFinal = final_;
    return f;
}

void TfrmRelFaturamentoProduto::BitBtnImprimirClick()
{
    // The dates are checked again here because filtro() copies their text unchecked, and this
    // method can run without a date edit having lost the focus.
    MaDataExit();
    const BillingByProductFilter f = filtro();
    const QList<BillingByProductLine> linhas = BillingByProductReport::linhas(f);
    if (linhas.isEmpty()) {
        MessageService::warning(configuracaoEmpresa().caption, BillingByProductReport::semRegistros());
        return;
    }
    // The user's name is looked up only once there is something to print, and goes into the report
    // together with the filter and the lines.
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    impressora->entregar(std::make_shared<ui::ReportStream>(BillingByProductReport::relatorio(f, linhas, usuario)));
}

}  // namespace kv::sales
