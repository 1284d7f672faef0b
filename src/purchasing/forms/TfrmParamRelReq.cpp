/*
 * Gathers the filters of the requisition analysis, has RequisitionAnalysisReport check them and
 * shows the resulting pages in the preview. Leaving a field runs its sair method through
 * eventFilter(), which turns the typed code into a stored code and a name. For supplier and
 * product the record key is kept apart in fornecedor_ and produto_, and it is that key, not the
 * text, that filtro() passes on. The search buttons and F2 end in the same sair methods, so typed
 * and searched values are treated alike.
 */
#include "purchasing/forms/TfrmParamRelReq.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/LastChoices.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

const QString kTodos = QStringLiteral("Todos");

// The validator limits both length and characters: with digitos 5 the pattern is \d{0,5}, which
// takes "" and "00123" but no sixth digit and no letter. It is a child of the field and is deleted
// with it.
QLineEdit* campoDigitos(QWidget* parent, const char* nome, int digitos)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digitos)), e));
    e->setFixedWidth(80);
    return e;
}

// The mask keeps its slashes in text(), so a date field with nothing typed does not read as an
// empty string. The mask and the dd/MM/yyyy format have to stay in step, here and in
// limparFiltros().
QLineEdit* campoDataReq(QWidget* parent, const char* nome, const QDate& d)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}

QDate primeiroDoMes()
{
    // Read once, so that year and month come from the same day even around midnight. On 17 March
    // it gives 1 March.
    const QDate h = QDate::currentDate();
    return QDate(h.year(), h.month(), 1);
}

}  // namespace

TfrmParamRelReq::TfrmParamRelReq(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmParamRelReq"));
    setWindowTitle(QStringLiteral("Parâmetros - Análise das Requisições"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    edEmpresa = campoDigitos(this, "edEmpresa", 5);
    edCusto = campoDigitos(this, "edCusto", 5);
    edFornecedor = campoDigitos(this, "edFornecedor", 5);
    edProduto = campoDigitos(this, "edProduto", 6);
    lbEmpresa = new QLabel(kTodos, this);
    lbCusto = new QLabel(kTodos, this);
    lbFornecedor = new QLabel(kTodos, this);
    lbProduto = new QLabel(kTodos, this);
    const struct {
        const char* rotulo;
        QLineEdit* campo;
        QLabel* nome;
    } campos[] = {{"Empresa", edEmpresa, lbEmpresa},
                  {"Custo", edCusto, lbCusto},
                  {"Fornecedor", edFornecedor, lbFornecedor},
                  {"Produto", edProduto, lbProduto}};
    int linha = 0;
    for (const auto& c : campos) {
        auto* busca = new QToolButton(this);
        busca->setText(QStringLiteral("..."));
        // The lambda needs its own copy of the pointer, because `c` refers to a local array that
        // is gone when the button is clicked.
        QLineEdit* campo = c.campo;
        connect(busca, &QToolButton::clicked, this, [this, campo] { pesquisar(campo); });
        campo->installEventFilter(this);
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), this), linha, 0);
        g->addWidget(campo, linha, 1);
        g->addWidget(busca, linha, 2);
        g->addWidget(c.nome, linha, 3);
        ++linha;
    }
    g->setColumnStretch(3, 1);
    raiz->addLayout(g);
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* dl = new QHBoxLayout(datas);
    edDataInicial = campoDataReq(datas, "edDataInicial", primeiroDoMes());
    edDataFinal = campoDataReq(datas, "edDataFinal", QDate::currentDate());
    edDataInicial->installEventFilter(this);
    edDataFinal->installEventFilter(this);
    cbFiltroData = new QComboBox(datas);
    // The order of the items matters: filtro() casts the index straight to
    // RequisitionAnalysisFilter::Datas, so a new item must go in at the same position in both.
    cbFiltroData->addItems({QStringLiteral("Nenhum"), QStringLiteral("Requisição"), QStringLiteral("Recebimento")});
    cbFiltroData->setCurrentIndex(1);
    dl->addWidget(new QLabel(QStringLiteral("Inicial"), datas));
    dl->addWidget(edDataInicial);
    dl->addWidget(new QLabel(QStringLiteral("Final"), datas));
    dl->addWidget(edDataFinal);
    dl->addWidget(new QLabel(QStringLiteral("Filtro"), datas));
    dl->addWidget(cbFiltroData);
    raiz->addWidget(datas);
    auto* codigo = new QGroupBox(QStringLiteral(" Código "), this);
    auto* cl = new QHBoxLayout(codigo);
    cbFiltroCodigo = new QComboBox(codigo);
    // Tied by position to RequisitionAnalysisFilter::Codigo in the same way.
    cbFiltroCodigo->addItems({QStringLiteral("Requisição"), QStringLiteral("Cotação"), QStringLiteral("Pedido")});
    edCodigo = campoDigitos(codigo, "edCodigo", 7);
    cl->addWidget(new QLabel(QStringLiteral("Filtro"), codigo));
    cl->addWidget(cbFiltroCodigo);
    cl->addWidget(new QLabel(QStringLiteral("Cod."), codigo));
    cl->addWidget(edCodigo);
    cl->addStretch();
    raiz->addWidget(codigo);
    auto* botoes = new QHBoxLayout;
    btImpressao = new QPushButton(QStringLiteral("&Impressão"), this);
    btLimpar = new QPushButton(QStringLiteral("&Limpar Filtros"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(btImpressao);
    botoes->addWidget(btLimpar);
    botoes->addWidget(btSair);
    raiz->addLayout(botoes);
    connect(btImpressao, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { limparFiltros(); });
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    ui::LembrarEscolhas(this, {{"cbFiltroData", cbFiltroData}, {"cbFiltroCodigo", cbFiltroCodigo}});
}

// Watches the four code fields and the two dates. It only adds reactions: the event still goes on
// to the field, since the base class decides the return value.
bool TfrmParamRelReq::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == edEmpresa && edEmpresa->text().isEmpty())
        edEmpresa->setText(configuracaoEmpresa().CECODEMP);
    if (event->type() == QEvent::FocusOut) {
        if (watched == edEmpresa)
            sairEmpresa();
        else if (watched == edCusto)
            sairCusto();
        else if (watched == edFornecedor)
            sairFornecedor();
        else if (watched == edProduto)
            sairProduto();
        else if (watched == edDataInicial || watched == edDataFinal)
            sairData(static_cast<QLineEdit*>(watched));
    }
    // The dates have no search, so F2 does nothing there.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
        if (auto* e = qobject_cast<QLineEdit*>(watched); e && e != edDataInicial && e != edDataFinal)
            pesquisar(e);
    return QWidget::eventFilter(watched, event);
}

void TfrmParamRelReq::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves to the next field and is not passed on to the base class.
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmParamRelReq::sairEmpresa()
{
    if (edEmpresa->text().trimmed().isEmpty()) {
        lbEmpresa->setText(kTodos);
        return;
    }
    const auto e = RequisitionAnalysisReport::empresa(edEmpresa->text());
    if (!e) {
        // The unknown code stays in the field to be corrected, and the focus returns to it.
        MessageService::error(QStringLiteral("KVMARLO"), QStringLiteral("Empresa não encontrada..."));
        edEmpresa->setFocus();
        return;
    }
    // What was typed gives way to the code as the record holds it, which is what filtro() later
    // reads.
    edEmpresa->setText(e->codigo);
    lbEmpresa->setText(e->nome);
}

void TfrmParamRelReq::sairCusto()
{
    const auto c = edCusto->text().trimmed().isEmpty() ? std::nullopt : RequisitionAnalysisReport::custo(edCusto->text());
    if (!c) {
        edCusto->clear();
        lbCusto->setText(kTodos);
        return;
    }
    edCusto->setText(c->codigo);
    lbCusto->setText(c->nome);
}

// Keeps fornecedor_ in step with the text: 0 for an empty or unknown code, otherwise the key of
// the record found.
void TfrmParamRelReq::sairFornecedor()
{
    if (edFornecedor->text().trimmed().isEmpty()) {
        fornecedor_ = 0;
        lbFornecedor->setText(kTodos);
        return;
    }
    const auto f = RequisitionAnalysisReport::fornecedor(edFornecedor->text());
    if (!f) {
        // The old key must go too, or the report would still be filtered by the supplier accepted
        // before.
        fornecedor_ = 0;
        edFornecedor->clear();
        lbFornecedor->clear();
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Codigo do Fornecedor inválido..."));
        edFornecedor->setFocus();
        return;
    }
    fornecedor_ = f->registro;
    edFornecedor->setText(f->codigo);
    lbFornecedor->setText(f->nome);
}

// Works as sairFornecedor() does, with produto_ as the key, but an unknown product only warns and
// does not pull the focus back.
void TfrmParamRelReq::sairProduto()
{
    if (edProduto->text().trimmed().isEmpty()) {
        produto_ = 0;
        lbProduto->setText(kTodos);
        return;
    }
    const auto p = RequisitionAnalysisReport::produto(edProduto->text());
    if (!p) {
        produto_ = 0;
        MessageService::warning(configuracaoEmpresa().caption, QStringLiteral("Produto não encontrado!"));
        edProduto->clear();
        lbProduto->clear();
        return;
    }
    produto_ = p->registro;
    edProduto->setText(p->codigo);
    lbProduto->setText(p->nome);
}

bool TfrmParamRelReq::sairData(QLineEdit* data)
{
    // The text goes into dataInicial of an otherwise default filter, whichever of the two fields
    // it came from, so that the report's own date check judges it. The order of the two dates is
    // therefore not compared here; imprimir() checks the whole filter.
    RequisitionAnalysisFilter f;
    f.dataInicial = data->text();
    if (RequisitionAnalysisReport::verificar(f)) {
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Data Inválida."));
        data->setFocus();
        return false;
    }
    return true;
}

// Opens the search that belongs to the field. The sair method is called by hand after setText(),
// which does not run the exit check by itself, so the name and the key follow the new code.
void TfrmParamRelReq::pesquisar(QLineEdit* campo)
{
    QString codigo, registro;
    if (campo == edEmpresa) {
        ui::PesquisaEmpresa(QString(), codigo, registro);
        // With no code returned, the field keeps what it had.
        if (!codigo.isEmpty()) {
            edEmpresa->setText(codigo);
            sairEmpresa();
        }
    } else if (campo == edCusto) {
        ui::PesquisaDepartamento(QString(), codigo, QString(), registro);
        if (!codigo.isEmpty()) {
            edCusto->setText(codigo);
            sairCusto();
        }
    } else if (campo == edFornecedor) {
        ui::PesquisaFornecedor(QString(), codigo, registro);
        // This search is followed up by its key, not its code: the record is read by registro to
        // get the code for the field. A registro that is empty or not a number is looked up as 0.
        if (const auto f = RequisitionAnalysisReport::fornecedorPorChave(registro.toInt())) {
            edFornecedor->setText(f->codigo);
            sairFornecedor();
        }
    } else if (campo == edProduto) {
        ui::PesquisaProduto(QString(), codigo, QStringLiteral("P"), configuracaoEmpresa().CECODEMP, QString(),
                            registro);
        if (const auto p = RequisitionAnalysisReport::produtoPorChave(registro.toInt())) {
            edProduto->setText(p->codigo);
            sairProduto();
        }
    }
}

// Puts back the values the window opens with: empty codes, this month up to today, and the date
// filter on "Requisição". The choice in cbFiltroCodigo is left as it is.
void TfrmParamRelReq::limparFiltros()
{
    for (QLineEdit* e : {edEmpresa, edProduto, edCusto, edFornecedor, edCodigo})
        e->clear();
    for (QLabel* l : {lbEmpresa, lbProduto, lbCusto, lbFornecedor})
        l->setText(kTodos);
    // Cleared along with the texts because clear() does not run the exit checks that normally
    // reset the keys.
    fornecedor_ = produto_ = 0;
    cbFiltroData->setCurrentIndex(1);
    edDataInicial->setText(primeiroDoMes().toString(QStringLiteral("dd/MM/yyyy")));
    edDataFinal->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

RequisitionAnalysisFilter TfrmParamRelReq::filtro() const
{
    RequisitionAnalysisFilter f;
    f.empresa = edEmpresa->text().trimmed();
    // The key changes only when the field is left, so an empty text takes precedence: after
    // clearing the field the filter gets 0 even if fornecedor_ still holds the last supplier. The
    // product follows the same rule.
    f.fornecedor = edFornecedor->text().trimmed().isEmpty() ? 0 : fornecedor_;
    f.custo = edCusto->text().trimmed();
    f.produto = edProduto->text().trimmed().isEmpty() ? 0 : produto_;
    // currentIndex() is -1 when nothing is selected; the lower bound turns that into the first
    // choice.
    f.filtroCodigo = RequisitionAnalysisFilter::Codigo(std::max(0, cbFiltroCodigo->currentIndex()));
    f.codigo = edCodigo->text().trimmed();
    f.filtroData = RequisitionAnalysisFilter::Datas(std::max(0, cbFiltroData->currentIndex()));
    f.dataInicial = edDataInicial->text();
    f.dataFinal = edDataFinal->text();
    return f;
}

void TfrmParamRelReq::imprimir()
{
    const RequisitionAnalysisFilter f = filtro();
    // The filter is checked as a whole before any page is made. The error brings its message and
    // the name of the field to return to; a name other than "edDataInicial" leads to the final
    // date.
    if (const auto erro = RequisitionAnalysisReport::verificar(f)) {
        MessageService::error(configuracaoEmpresa().caption, erro->mensagem);
        (erro->foco == QLatin1String("edDataInicial") ? edDataInicial : edDataFinal)->setFocus();
        return;
    }
    // Shared ownership lets the preview hold on to the pages after this method has returned.
    std::shared_ptr<ui::ReportStream> paginas;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor gives the normal cursor back at the end of the block, also when
        // relatorio() throws, and before the preview opens.
        struct Restaurar {
            ~Restaurar() { QApplication::restoreOverrideCursor(); }
        } restaurar;
        paginas = std::make_shared<ui::ReportStream>(RequisitionAnalysisReport::relatorio(f));
    }
    ui::TFrmQckrptPreview::MostrarRelatorio(paginas);
}

}  // namespace kv::purchasing
