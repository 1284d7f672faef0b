/*
 * Shows service orders chosen by a filter panel, with the items of the current order in a second
 * grid below. The lists linhas_ and itens_ mirror the two grids row for row, and the actions turn
 * a grid row into a database key through them, so grid and list must be filled together. Statuses
 * are written straight through ServiceOrderManagement, except completion, which runs the registry
 * form as a modal dialog. Afterwards filtrar repeats the whole query, or carregarItens reloads
 * just the lower grid.
 */
#include "sales/forms/TfrmOrdemServico.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/ServiceOrders.h"
#include "sales/forms/ServiceOrderClientField.h"
#include "sales/forms/ServiceOrderFormTexts.h"
#include "sales/forms/TfrmCadOrdemServico.h"
#include "sales/forms/TfrmParamRelOS.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

// Builds an empty read-only grid whose column count comes from the titles, so the code filling it
// must give its cells in the same order. Single whole-row selection lets currentRow() stand for
// the chosen record.
QTableWidget* grade(QWidget* parent, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), parent);
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy the right-click menu is made of the actions added to the grid itself, so
    // the constructor needs no menu object.
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    return g;
}

}  // namespace

// Builds the left side with both grids, the filter column on the right and the context actions,
// then connects buttons, grids and fields last, so filling the widgets starts no handler.
TfrmOrdemServico::TfrmOrdemServico(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmOrdemServico"));
    setWindowTitle(QStringLiteral("Gerenciamento de Ordens de Serviço"));
    // Closing the window destroys the object, so a pointer kept elsewhere is no longer valid after
    // btSair or the window's own close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* topo = new QHBoxLayout;
    edNumero = new QLineEdit(this);
    // The 9 in a mask allows a digit without requiring it, so up to six digits fit and an empty
    // number stays possible.
    edNumero->setInputMask(QStringLiteral("999999;_"));
    edSufixo = new QLineEdit(this);
    edSufixo->setMaxLength(4);
    topo->addWidget(new QLabel(QStringLiteral("Número"), this));
    topo->addWidget(edNumero);
    topo->addWidget(new QLabel(QStringLiteral("Sufixo"), this));
    topo->addWidget(edSufixo);
    topo->addWidget(new QLabel(QStringLiteral("Código"), this));
    edCliente = new QLineEdit(this);
    edCliente->setInputMask(QStringLiteral("99999;_"));
    lbCliente = new QLabel(this);
    topo->addWidget(edCliente);
    topo->addWidget(lbCliente, 1);
    esquerda->addLayout(topo);
    gridOrdens = grade(this, {QStringLiteral("Número"), QStringLiteral("Sufixo"), QStringLiteral("Código Cliente"),
                              QStringLiteral("Cliente"), QStringLiteral("Status"), QStringLiteral("Previsão"),
                              QStringLiteral("Contato"), QStringLiteral("Prioridade")});
    gridItens = grade(this, {QStringLiteral("Serviço"), QStringLiteral("Status"), QStringLiteral("Data"),
                             QStringLiteral("Observação")});
    esquerda->addWidget(gridOrdens, 3);
    esquerda->addWidget(gridItens, 2);
    root->addLayout(esquerda, 1);

    auto* direita = new QVBoxLayout;
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* dl = new QGridLayout(datas);
    cbFiltro = new QComboBox(datas);
    // The position in this list is the value filtroDaTela passes on as tipoData, from 0 for
    // "Nenhum" to 4 for "Conclusão"; reordering the entries changes the query.
    cbFiltro->addItems({QStringLiteral("Nenhum"), QStringLiteral("Cadastro"), QStringLiteral("Previsão"),
                        QStringLiteral("Entrega"), QStringLiteral("Conclusão")});
    edInicial = new QLineEdit(datas);
    // The slashes belong to the mask and stay in the text: an untouched field reads "//", not an
    // empty string.
    edInicial->setInputMask(QStringLiteral("99/99/9999;_"));
    edFinal = new QLineEdit(datas);
    edFinal->setInputMask(QStringLiteral("99/99/9999;_"));
    dl->addWidget(new QLabel(QStringLiteral("Filtro"), datas), 0, 0);
    dl->addWidget(cbFiltro, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Inicial"), datas), 1, 0);
    dl->addWidget(edInicial, 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("Final"), datas), 2, 0);
    dl->addWidget(edFinal, 2, 1);
    direita->addWidget(datas);
    // Radio buttons with the same parent exclude each other, so each group box forms its own set.
    // A button's position in botoes becomes its filter value.
    auto grupo = [this, direita](const QString& titulo, const QStringList& opcoes, QList<QRadioButton*>& botoes) {
        auto* g = new QGroupBox(titulo, this);
        auto* l = new QVBoxLayout(g);
        for (const QString& o : opcoes) {
            auto* r = new QRadioButton(o, g);
            l->addWidget(r);
            botoes << r;
        }
        // The last option is the widest choice and starts ticked; limparParametros returns to it
        // by the same position. The option list must not be empty.
        botoes.last()->setChecked(true);
        direita->addWidget(g);
    };
    grupo(QStringLiteral(" Prioridade "),
          {QStringLiteral("Alta"), QStringLiteral("Média"), QStringLiteral("Baixa"), QStringLiteral("Todas")},
          rbPrioridade);
    // The order statuses come first, so a button's position equals the status number used by
    // Status; the extra entry follows them and takes the next number.
    grupo(QStringLiteral(" Status "), ServiceOrders::statusOrdem() + QStringList{QStringLiteral("Todos (Exceto Conc.)")},
          rbStatus);
    auto* motivo = new QGroupBox(QStringLiteral(" Motivo Reprovação "), this);
    auto* ml = new QHBoxLayout(motivo);
    edMotivo = new QLineEdit(motivo);
    edMotivo->setInputMask(QStringLiteral("999999;_"));
    ml->addWidget(new QLabel(QStringLiteral("Reprovação"), motivo));
    ml->addWidget(edMotivo);
    direita->addWidget(motivo);
    btFiltrar = new QPushButton(QStringLiteral("&Filtrar"), this);
    btLimpar = new QPushButton(QStringLiteral("&Limpar Parâmetros"), this);
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btNova = new QPushButton(QStringLiteral("&Nova OS"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {btFiltrar, btLimpar, btImprimir, btNova, btSair})
        direita->addWidget(b);
    direita->addStretch();
    root->addLayout(direita);
    resize(1000, 620);

    // One action per status, its number captured by value so each keeps its own. Number 4 leads to
    // completion instead of a direct write. statusOrdem() must hold at least five texts.
    for (int i = 0; i < 5; ++i) {
        auto* a = new QAction(ServiceOrders::statusOrdem().at(i), gridOrdens);
        connect(a, &QAction::triggered, this, [this, i] { Status(i); });
        gridOrdens->addAction(a);
    }
    auto* todos = new QAction(QStringLiteral("Concluir Todos"), gridOrdens);
    connect(todos, &QAction::triggered, this, &TfrmOrdemServico::concluirTodos);
    gridOrdens->addAction(todos);
    for (int i = 0; i < 3; ++i) {
        auto* a = new QAction(ServiceOrders::statusItem().at(i), gridItens);
        connect(a, &QAction::triggered, this, [this, i] { StatusI(i); });
        gridItens->addAction(a);
    }
    auto* aprovar = new QAction(QStringLiteral("Aprovar Todos"), gridItens);
    connect(aprovar, &QAction::triggered, this, &TfrmOrdemServico::aprovarTodosItens);
    gridItens->addAction(aprovar);

    connect(btFiltrar, &QPushButton::clicked, this, &TfrmOrdemServico::filtrar);
    connect(btLimpar, &QPushButton::clicked, this, &TfrmOrdemServico::limparParametros);
    connect(btImprimir, &QPushButton::clicked, this, &TfrmOrdemServico::imprimir);
    connect(btNova, &QPushButton::clicked, this, &TfrmOrdemServico::novaOs);
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    // The signal also fires when just the column changes, so the items are read again then too.
    // The lambda drops the four cell coordinates, since carregarItens asks for the current row
    // itself.
    connect(gridOrdens, &QTableWidget::currentCellChanged, this, [this] { carregarItens(); });
    connect(gridOrdens, &QTableWidget::cellDoubleClicked, this, &TfrmOrdemServico::abrirSelecionada);
    connect(edCliente, &QLineEdit::editingFinished, this, &TfrmOrdemServico::validarCliente);
    connect(edMotivo, &QLineEdit::editingFinished, this, &TfrmOrdemServico::validarMotivo);
    // The number field shares the client code's check.
    connect(edNumero, &QLineEdit::editingFinished, this, &TfrmOrdemServico::validarCliente);
    ui::adicionarPesquisa(edCliente, QStringLiteral("SpBtCliente"), [this] { pesquisarCliente(); });
    ui::adicionarPesquisa(edMotivo, QStringLiteral("SpBtMotivo"), [this] { pesquisarMotivo(); });
}

// The search gives back the visible code and the record key. The client is read again by that key,
// and a key that is blank, not a number or zero counts as not found, which clears key and name
// together.
void TfrmOrdemServico::pesquisarCliente()
{
    QString codigo, registro;
    ui::PesquisaClienteRetornaReduzido(QStringLiteral("TfrmCadClient"), codigo, registro);
    edCliente->setText(codigo.trimmed());
    const OrderRow c =
        registro.trimmed().toInt() > 0 ? ServiceOrders::cliente(registro.trimmed().toInt()) : OrderRow();
    if (c.isEmpty()) {
        CodigoCliente.clear();
        lbCliente->clear();
        return;
    }
    // The key is kept here, not the code shown in edCliente; the filter works with the key.
    CodigoCliente = registro.trimmed();
    lbCliente->setText(textOf(c, QStringLiteral("CL_FANTASIA")));
}

// An empty answer leaves the field as it was. A code that is returned is still checked against the
// stored reasons, and an unknown one empties the field.
void TfrmOrdemServico::pesquisarMotivo()
{
    QString codigo, registro;
    ui::PesquisaMotivoReprovacao(QStringLiteral("TfrmCadMotReprov"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    if (!ServiceOrders::motivo(codigo.trimmed().toInt())) {
        edMotivo->clear();
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Código não encontrado!"));
        return;
    }
    edMotivo->setText(codigo.trimmed());
}

// Reads the widgets as they stand and validates nothing; the field handlers must already have
// brought CodigoCliente into line with edCliente.
ServiceOrderFilter TfrmOrdemServico::filtroDaTela() const
{
    ServiceOrderFilter f;
    f.numero = edNumero->text().trimmed();
    f.sufixo = edSufixo->text().trimmed();
    f.cfcodigo = CodigoCliente;
    f.motivo = edMotivo->text().trimmed();
    f.tipoData = cbFiltro->currentIndex();
    // Text that is not a full date, such as the bare "//" of an empty field, gives an invalid
    // QDate, which stands for no limit typed.
    f.inicial = QDate::fromString(edInicial->text(), QStringLiteral("dd/MM/yyyy"));
    f.final = QDate::fromString(edFinal->text(), QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < rbPrioridade.size(); ++i)
        if (rbPrioridade[i]->isChecked())
            f.prioridade = i;
    for (int i = 0; i < rbStatus.size(); ++i)
        if (rbStatus[i]->isChecked())
            f.status = i;
    return f;
}

void TfrmOrdemServico::filtrar()
{
    linhas_ = ServiceOrderManagement::listar(filtroDaTela());
    // Filling the grid and moving its cursor would run carregarItens through currentCellChanged;
    // with the signals blocked the items are loaded once, by the call at the end.
    gridOrdens->blockSignals(true);
    gridOrdens->setRowCount(int(linhas_.size()));
    for (int r = 0; r < linhas_.size(); ++r) {
        const OrderRow& o = linhas_.at(r);
        const QStringList cols{textOf(o, QStringLiteral("OS_NUMERO")),   textOf(o, QStringLiteral("OS_SUFIXO")),
                               textOf(o, QStringLiteral("CL_REDUZIDO")), textOf(o, QStringLiteral("CL_FANTASIA")),
                               textOf(o, QStringLiteral("STATUS")),      textoData(o.value(QStringLiteral("OS_DTPREV"))),
                               textOf(o, QStringLiteral("CC_NOME")),     textOf(o, QStringLiteral("PRIORIDADE"))};
        for (int c = 0; c < cols.size(); ++c)
            gridOrdens->setItem(r, c, new QTableWidgetItem(cols.at(c).trimmed()));
    }
    if (!linhas_.isEmpty())
        gridOrdens->setCurrentCell(0, 0);
    gridOrdens->blockSignals(false);
    carregarItens();
}

// Gives -1 both when no row is current and when the row lies beyond linhas_, so callers can index
// the list after one test.
int TfrmOrdemServico::linhaAtual() const
{
    const int r = gridOrdens->currentRow();
    return r >= 0 && r < linhas_.size() ? r : -1;
}

void TfrmOrdemServico::carregarItens()
{
    const int r = linhaAtual();
    // Without a current order the list becomes empty, which also empties the grid instead of
    // leaving the items of the order shown before.
    itens_ = r < 0 ? QList<OrderRow>() : ServiceOrderManagement::itens(integerOf(linhas_.at(r), QStringLiteral("OS_CODIGO")));
    gridItens->setRowCount(int(itens_.size()));
    for (int i = 0; i < itens_.size(); ++i) {
        const OrderRow& it = itens_.at(i);
        const QStringList cols{textOf(it, QStringLiteral("Servico")), textOf(it, QStringLiteral("Status")),
                               textoData(it.value(QStringLiteral("OSI_DT"))), textOf(it, QStringLiteral("OSI_OBS"))};
        for (int c = 0; c < cols.size(); ++c)
            gridItens->setItem(i, c, new QTableWidgetItem(cols.at(c)));
    }
    if (!itens_.isEmpty())
        gridItens->setCurrentCell(0, 0);
}

// Resets the parameters without running the query, so the grids keep their rows until the next
// filtrar.
void TfrmOrdemServico::limparParametros()
{
    cbFiltro->setCurrentIndex(0);
    for (QLineEdit* e : {edInicial, edFinal, edCliente, edNumero, edSufixo, edMotivo})
        e->clear();
    lbCliente->clear();
    rbPrioridade.last()->setChecked(true);
    rbStatus.last()->setChecked(true);
    // clear() on a line edit does not raise editingFinished, so validarCliente will not run and
    // the key has to be dropped by hand.
    CodigoCliente.clear();
}

void TfrmOrdemServico::Status(int valor)
{
    const int r = linhaAtual();
    if (r < 0)
        return;
    const int k = integerOf(linhas_.at(r), QStringLiteral("OS_CODIGO"));
    // Completion is not a plain status write: the order goes through the registry form, and the
    // items are read again whether or not it was saved.
    if (valor == 4) {
        concluir(k);
        carregarItens();
        return;
    }
    try {
        ServiceOrderManagement::gravarStatus(k, valor);
    } catch (const std::exception&) {
        MessageService::error(kCaption, QStringLiteral("Não foi possível gravar o registro !"));
    }
}

// The order of these steps matters: editar refuses a form with no order loaded, and the status is
// chosen after loading so the stored one does not replace it.
bool TfrmOrdemServico::concluir(int codigoOs)
{
    TfrmCadOrdemServico form(this);
    form.LocalizarRegistro(codigoOs);
    form.editar();
    form.cbStatus->setCurrentIndex(4);
    form.paginas->setCurrentIndex(1);
    form.FecharAoGravar = true;
    // Anything but Accepted, such as leaving the dialog with cancel, is answered with false.
    return ModalRunner::exec(form) == QDialog::Accepted;
}

// The keys are picked from the rows now listed, so the current filter decides which orders are
// offered. The list is queried again once, after the last dialog.
void TfrmOrdemServico::concluirTodos()
{
    // Each order "Em Análise" in turn; a cancelled one does not stop the rest.
    for (int k : ServiceOrderManagement::paraConcluir(linhas_))
        concluir(k);
    filtrar();
}

void TfrmOrdemServico::StatusI(int valor)
{
    // The row is remembered before the write because carregarItens moves the cursor to the first
    // item. With item 2 chosen, the reload goes to 0 and the last line returns to 2.
    const int i = gridItens->currentRow();
    if (i < 0 || i >= itens_.size())
        return;
    try {
        ServiceOrderManagement::gravarStatusItem(integerOf(itens_.at(i), QStringLiteral("OSI_CODIGO")), valor);
    } catch (const std::exception&) {
        MessageService::error(kCaption, QStringLiteral("Não foi possível gravar o registro !"));
    }
    carregarItens();
    gridItens->setCurrentCell(i, 0);
}

// Works by the order's key in a single call, not row by row. The reload follows a failure too, so
// the grid shows what is really stored.
void TfrmOrdemServico::aprovarTodosItens()
{
    const int r = linhaAtual();
    if (r < 0 || itens_.isEmpty())
        return;
    try {
        ServiceOrderManagement::aprovarTodos(integerOf(linhas_.at(r), QStringLiteral("OS_CODIGO")));
    } catch (const std::exception&) {
        MessageService::error(kCaption, QStringLiteral("Não foi possível gravar o registro !"));
    }
    carregarItens();
}

// The list is queried again even after a cancelled dialog, and a new order shows up if it matches
// the current filter.
void TfrmOrdemServico::novaOs()
{
    TfrmCadOrdemServico form(this);
    ModalRunner::exec(form);
    filtrar();
}

// Takes the current row, not the cell coordinates of the double click. Just the items are
// reloaded, so the list keeps its rows and its cursor.
void TfrmOrdemServico::abrirSelecionada()
{
    const int r = linhaAtual();
    if (r < 0)
        return;
    TfrmCadOrdemServico form(this);
    form.LocalizarRegistro(integerOf(linhas_.at(r), QStringLiteral("OS_CODIGO")));
    ModalRunner::exec(form);
    carregarItens();
}

void TfrmOrdemServico::imprimir()
{
    const int r = linhaAtual();
    if (r < 0)
        return;
    TfrmParamRelOS dlg(this);
    dlg.CodigoOS = textOf(linhas_.at(r), QStringLiteral("OS_CODIGO"));
    ModalRunner::exec(dlg);
}

// Keeps the key when it is positive and empties it otherwise, so the filter does not go on with
// the client typed before. The number field runs this too, and even then it is edCliente that is
// checked.
void TfrmOrdemServico::validarCliente()
{
    const int chave = validarClienteDigitado(edCliente, lbCliente);
    CodigoCliente = chave > 0 ? QString::number(chave) : QString();
}

void TfrmOrdemServico::validarMotivo()
{
    const QString t = edMotivo->text().trimmed();
    if (t.isEmpty()) {
        btFiltrar->setFocus();
        return;
    }
    if (!ServiceOrders::motivo(t.toInt())) {
        // The field is emptied before the message opens: if losing the focus raises
        // editingFinished again, the second run finds an empty field and shows no second message.
        edMotivo->clear();
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Código não encontrado!"));
        return;
    }
    btFiltrar->setFocus();
}

}  // namespace kv::sales
