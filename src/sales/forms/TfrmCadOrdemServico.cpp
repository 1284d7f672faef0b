/*
 * Runs the service order dialog around one in-memory order, os_, made of a header row and a list
 * of item rows. Loading fills os_ and copies it to the controls; header edits stay in the controls
 * until coletar writes them back, while item edits change os_.itens at once and redraw the grid.
 * Saving collects, verifies and then stores, so nothing typed is stored before gravar succeeds. A
 * single mode switch, estado, decides which controls are enabled from the editing flag and the
 * user's rights. The client's key lives in clienteChave_, apart from the code shown in the field,
 * and every contact lookup depends on it.
 */
#include "sales/forms/TfrmCadOrdemServico.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "common/RtfMarkers.h"
#include "sales/forms/ServiceOrderClientField.h"
#include "sales/forms/ServiceOrderFormTexts.h"
#include "sales/forms/TfrmCadItemOS.h"
#include "sales/forms/TfrmParamRelOS.h"
#include "ui/NotasVersao.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

// Builds an edit with an optional input mask and fixed width; a width of 0 leaves the size to the
// layout. In the masks used below, the part after the semicolon is the character shown for a
// position not yet typed.
QLineEdit* campo(QWidget* parent, const QString& mascara = {}, int largura = 0)
{
    auto* e = new QLineEdit(parent);
    if (!mascara.isEmpty())
        e->setInputMask(mascara);
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

// Gives midnight of the typed day, or a null value when the text is no real date. "05/03/2024"
// becomes 5 March 2024 00:00, while "31/02/2024" and an unfilled mask, which reads as "//", both
// become null.
QVariant dataDe(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// A time is kept as a full date-time on 30 December 1899, day zero of the Delphi and OLE date
// count, so its numeric value is just the fraction of a day. "14:30" becomes 1899-12-30 14:30; an
// incomplete time becomes null.
QVariant horaDe(const QLineEdit* e)
{
    const QTime t = QTime::fromString(e->text(), QStringLiteral("hh:mm"));
    return t.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), t)) : QVariant();
}

// The reverse of horaDe: the day part is dropped and only hours and minutes are shown. Null gives
// an empty text, so that a missing time does not appear as 00:00.
QString textoHora(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDateTime().time().toString(QStringLiteral("hh:mm"));
}

// The rich texts are kept as rich-text source; the editor shows their text.
QString paraRtf(const QString& texto)
{
    // Text made only of blanks is kept as an empty string, not as an RTF document with nothing in
    // it.
    if (texto.trimmed().isEmpty())
        return {};
    // The space after \deff0 ends that control word. Without it a text starting with a digit would
    // be read as part of the number, and the space itself is not shown.
    return QString::fromLatin1("{\\rtf1\\ansi\\deff0 " + RtfMarkers::codificar(texto) + "}");
}

// Only values that begin as RTF are converted. Anything else is taken as plain text and shown
// unchanged, so both kinds of stored value can be opened.
QString deRtf(const QString& valor)
{
    return valor.trimmed().startsWith(QStringLiteral("{\\rtf")) ? ui::TextoRtf(valor.toLatin1()) : valor;
}

}  // namespace

// Builds all controls first, then connects them, then takes the rights, and finally shows an empty
// order. That order matters because the last step goes through estado, which touches the buttons
// and reads direitos_.
TfrmCadOrdemServico::TfrmCadOrdemServico(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCadOrdemServico"));
    setWindowTitle(QStringLiteral("Cadastro de Ordem de Serviço"));
    auto* root = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    btEditar = new QPushButton(QStringLiteral("&Editar"), this);
    btExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    btLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    for (QPushButton* b : {btIncluir, btEditar, btExcluir, btLocalizar})
        barra->addWidget(b);
    barra->addStretch();
    root->addLayout(barra);

    painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    edNumero = campo(painel, {}, 80);
    edSufixo = campo(painel, {}, 50);
    edSufixo->setMaxLength(4);
    edDataCad = campo(painel, QStringLiteral("99/99/9999;_"), 90);
    edHoraCad = campo(painel, QStringLiteral("99:99;_"), 50);
    edCliente = campo(painel, QStringLiteral("99999;_"), 60);
    lbCliente = new QLabel(painel);
    edContato = campo(painel, {}, 60);
    lbContato = new QLabel(painel);
    edSolicitante = campo(painel);
    edSolicitante->setMaxLength(15);
    edTecnico = campo(painel, QStringLiteral("9999;_"), 50);
    lbTecnico = new QLabel(painel);
    edNomeTec = campo(painel);
    edNomeTec->setMaxLength(15);
    edSerie = campo(painel);
    edSerie->setMaxLength(30);
    edPrevData = campo(painel, QStringLiteral("99/99/9999;_"), 90);
    edPrevHora = campo(painel, QStringLiteral("99:99;_"), 50);
    cbPrioridade = new QComboBox(painel);
    cbPrioridade->addItems(ServiceOrders::prioridades());
    cbStatus = new QComboBox(painel);
    cbStatus->addItems(ServiceOrders::statusOrdem());
    int r = 0;
    // Places a label, a field and an optional companion on the row r, which is captured by
    // reference. Two calls without ++r between them share a row: the first uses columns 0 to 2,
    // the second starts at column 3 with its field in column 4.
    auto linha = [&](const QString& rotulo, QWidget* a, QWidget* b = nullptr, int coluna = 0) {
        g->addWidget(new QLabel(rotulo, painel), r, coluna);
        g->addWidget(a, r, coluna + 1);
        if (b)
            g->addWidget(b, r, coluna + 2);
    };
    linha(QStringLiteral("Número"), edNumero);
    linha(QStringLiteral("Sufixo"), edSufixo, nullptr, 3);
    ++r;
    linha(QStringLiteral("Data Cadastro"), edDataCad, edHoraCad);
    ++r;
    linha(QStringLiteral("Cliente"), edCliente, lbCliente);
    ++r;
    linha(QStringLiteral("Contato"), edContato, lbContato);
    linha(QStringLiteral("Solicitante"), edSolicitante, nullptr, 3);
    ++r;
    linha(QStringLiteral("Técnico"), edTecnico, lbTecnico);
    linha(QStringLiteral("Tecnico"), edNomeTec, nullptr, 3);
    ++r;
    linha(QStringLiteral("Série"), edSerie);
    ++r;
    linha(QStringLiteral("Previsão Entrega"), edPrevData, edPrevHora);
    ++r;
    linha(QStringLiteral("Prioridade"), cbPrioridade);
    linha(QStringLiteral("Status"), cbStatus, nullptr, 3);
    root->addWidget(painel);

    paginas = new QTabWidget(this);
    teDescricao = new QTextEdit(paginas);
    // Pasted formatting is dropped on entry, which matches coletar: it reads only the plain text
    // and wraps it in RTF itself.
    teDescricao->setAcceptRichText(false);
    paginas->addTab(teDescricao, QStringLiteral("Descrição"));
    auto* servico = new QWidget(paginas);
    auto* sl = new QGridLayout(servico);
    teServico = new QTextEdit(servico);
    teServico->setAcceptRichText(false);
    edConcData = campo(servico, QStringLiteral("99/99/9999;_"), 90);
    edConcHora = campo(servico, QStringLiteral("99:99;_"), 50);
    edEntData = campo(servico, QStringLiteral("99/99/9999;_"), 90);
    edEntHora = campo(servico, QStringLiteral("99:99;_"), 50);
    sl->addWidget(teServico, 0, 0, 1, 6);
    sl->addWidget(new QLabel(QStringLiteral("Data Conclusão"), servico), 1, 0);
    sl->addWidget(edConcData, 1, 1);
    sl->addWidget(edConcHora, 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("Data Entrega"), servico), 1, 3);
    sl->addWidget(edEntData, 1, 4);
    sl->addWidget(edEntHora, 1, 5);
    paginas->addTab(servico, QStringLiteral("Serviço"));
    auto* itens = new QWidget(paginas);
    auto* il = new QHBoxLayout(itens);
    gridItens = new QTableWidget(0, 4, itens);
    // The four headings must stay in the order of the cols list in mostrarItens, which fills the
    // cells by position.
    gridItens->setHorizontalHeaderLabels({QStringLiteral("Serviço"), QStringLiteral("Status"), QStringLiteral("Data"),
                                          QStringLiteral("Observação")});
    gridItens->horizontalHeader()->setStretchLastSection(true);
    gridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The actions added to the grid further down become its right-click menu.
    gridItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* ib = new QVBoxLayout;
    btItemInserir = new QPushButton(QStringLiteral("&Inserir"), itens);
    btItemEditar = new QPushButton(QStringLiteral("&Editar"), itens);
    btItemExcluir = new QPushButton(QStringLiteral("E&xcluir"), itens);
    ib->addWidget(btItemInserir);
    ib->addWidget(btItemEditar);
    ib->addWidget(btItemExcluir);
    ib->addStretch();
    il->addWidget(gridItens, 1);
    il->addLayout(ib);
    paginas->addTab(itens, QStringLiteral("Itens"));
    root->addWidget(paginas, 1);
    // The position in statusItem() is also the code stored in OSI_STATUS, so reordering that list
    // would change the meaning of stored items. Entries 0 and 1 set the status directly; entry 2
    // opens the item dialog in mode 3 instead.
    for (int i = 0; i < 3; ++i) {
        auto* a = new QAction(ServiceOrders::statusItem().at(i), gridItens);
        connect(a, &QAction::triggered, this, [this, i] { i == 2 ? abrirItem(3) : Status(i); });
        gridItens->addAction(a);
    }
    auto* todos = new QAction(QStringLiteral("Aprovar Todos"), gridItens);
    connect(todos, &QAction::triggered, this, &TfrmCadOrdemServico::aprovarTodos);
    gridItens->addAction(todos);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {btGravar, btCancelar, btImprimir, btSair})
        rodape->addWidget(b);
    root->addLayout(rodape);
    resize(760, 620);

    connect(btIncluir, &QPushButton::clicked, this, &TfrmCadOrdemServico::incluir);
    connect(btEditar, &QPushButton::clicked, this, &TfrmCadOrdemServico::editar);
    connect(btExcluir, &QPushButton::clicked, this, &TfrmCadOrdemServico::excluir);
    // A search that ends without a code leaves the order on screen as it is.
    connect(btLocalizar, &QPushButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaOrdemServico(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            LocalizarRegistro(codigo.trimmed().toInt());
    });
    connect(btGravar, &QPushButton::clicked, this, &TfrmCadOrdemServico::gravar);
    connect(btCancelar, &QPushButton::clicked, this, &TfrmCadOrdemServico::cancelar);
    connect(btImprimir, &QPushButton::clicked, this, &TfrmCadOrdemServico::imprimir);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btItemInserir, &QPushButton::clicked, this, [this] { abrirItem(1); });
    connect(btItemEditar, &QPushButton::clicked, this, [this] { abrirItem(2); });
    connect(btItemExcluir, &QPushButton::clicked, this, [this] {
        const int i = itemAtual();
        if (i < 0)
            return;
        if (MessageService::question(kCaption, QStringLiteral("Deseja excluir o item selecionado?")) ==
            MessageButton::Yes) {
            // Only the in-memory list changes here. The removal goes to gravar with the rest of
            // the order, and cancelar discards it by loading the order again.
            os_.itens.removeAt(i);
            mostrarItens();
        }
    });
    connect(edCliente, &QLineEdit::editingFinished, this, &TfrmCadOrdemServico::validarCliente);
    connect(edContato, &QLineEdit::editingFinished, this, &TfrmCadOrdemServico::validarContato);
    connect(edTecnico, &QLineEdit::editingFinished, this, &TfrmCadOrdemServico::validarTecnico);
    // The forecast is also the first guess of the conclusion and the delivery.
    connect(edPrevData, &QLineEdit::editingFinished, this, [this] {
        edEntData->setText(edPrevData->text());
        edConcData->setText(edPrevData->text());
        // A priority is proposed only while none is chosen (index -1), so one picked by the user
        // or loaded with the order is not replaced when the forecast changes.
        if (cbPrioridade->currentIndex() < 0)
            cbPrioridade->setCurrentIndex(ServiceOrders::prioridadeProposta(
                QDate::fromString(edPrevData->text(), QStringLiteral("dd/MM/yyyy")), QDateTime::currentDateTime()));
    });
    connect(edPrevHora, &QLineEdit::editingFinished, this, [this] {
        edEntHora->setText(edPrevHora->text());
        edConcHora->setText(edPrevHora->text());
    });
    ui::adicionarPesquisa(edCliente, QStringLiteral("SpBtCliente"), [this] { pesquisarCliente(); });
    ui::adicionarPesquisa(edContato, QStringLiteral("SpBtContato"), [this] { pesquisarContato(); });
    ui::adicionarPesquisa(edTecnico, QStringLiteral("SpBtTecnico"), [this] { pesquisarTecnico(); });
    ui::enterAvancaCampo(this);
    // Entering an empty time field proposes the time of now; a time already
    // there (typed, loaded or copied from the forecast) is kept.
    for (QLineEdit* e : {edHoraCad, edPrevHora, edConcHora, edEntHora})
        ui::aoEntrar(e, [this, e] {
            // The editing check keeps the empty times of an order that is merely displayed from
            // being filled in.
            if (editando_ && !QTime::fromString(e->text(), QStringLiteral("hh:mm")).isValid())
                e->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
        });
    // The running menu item's rights, as the menu loaded them.
    direitos_ = users::configModulos();
    // Starts with no order loaded and the fields locked; this also sets the buttons for the first
    // time.
    LocalizarRegistro(0);
}

// Applies the new rights at once by running estado again in the current mode, so an edit in
// progress is not interrupted.
void TfrmCadOrdemServico::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    estado(editando_);
}

// The one place that switches between viewing and editing. While editing, the fields, pages, save
// and cancel are on, and leaving, searching or starting on another order is off, so os_ is not
// replaced under the user. Outside editing, the four record buttons also need their right. The
// print button is not touched here, because imprimir checks for itself whether there is an order
// to print.
void TfrmCadOrdemServico::estado(bool editando)
{
    editando_ = editando;
    painel->setEnabled(editando);
    paginas->setEnabled(editando);
    btGravar->setEnabled(editando);
    btCancelar->setEnabled(editando);
    btSair->setEnabled(!editando);
    btIncluir->setEnabled(!editando && direitos_.Incluir);
    btEditar->setEnabled(!editando && direitos_.Editar);
    btExcluir->setEnabled(!editando && direitos_.Excluir);
    btLocalizar->setEnabled(!editando && direitos_.Localizar);
}

// Replaces os_ and redraws everything, dropping any unsaved change, and ends in viewing mode. A
// code of 0 or less gives an empty order without a lookup.
void TfrmCadOrdemServico::LocalizarRegistro(int codigo)
{
    os_ = codigo > 0 ? ServiceOrders::carregar(codigo) : ServiceOrder();
    // Remembered only when an order was really found, so clearing the form keeps the earlier key.
    // With order 12 loaded, a call with 0 empties the form but leaves 12 here, and cancelar can
    // bring it back.
    if (!os_.header.isEmpty())
        ultimaChave_ = codigo;
    mostrarCabecalho();
    mostrarItens();
    estado(false);
}

// Fills each control from os_.header, so an empty header clears the whole form. It also resets
// clienteChave_, and must therefore run after every replacement of os_.
void TfrmCadOrdemServico::mostrarCabecalho()
{
    const OrderRow& h = os_.header;
    edNumero->setText(textOf(h, QStringLiteral("OS_NUMERO")));
    edSufixo->setText(textOf(h, QStringLiteral("OS_SUFIXO")));
    edDataCad->setText(textoData(h.value(QStringLiteral("OS_DTCAD"))));
    edHoraCad->setText(textoHora(h.value(QStringLiteral("OS_HRCAD"))));
    edSerie->setText(textOf(h, QStringLiteral("OS_SERIE")));
    edSolicitante->setText(textOf(h, QStringLiteral("OS_NOMESOL")));
    edNomeTec->setText(textOf(h, QStringLiteral("OS_NOMETEC")));
    edPrevData->setText(textoData(h.value(QStringLiteral("OS_DTPREV"))));
    edPrevHora->setText(textoHora(h.value(QStringLiteral("OS_HRPREV"))));
    edConcData->setText(textoData(h.value(QStringLiteral("OS_DTCONC"))));
    edConcHora->setText(textoHora(h.value(QStringLiteral("OS_HRCONC"))));
    edEntData->setText(textoData(h.value(QStringLiteral("OS_DTENT"))));
    edEntHora->setText(textoHora(h.value(QStringLiteral("OS_HRENT"))));
    teDescricao->setPlainText(deRtf(textOf(h, QStringLiteral("OS_DESCRI"))));
    teServico->setPlainText(deRtf(textOf(h, QStringLiteral("OS_SERVI"))));
    // The stored code is the position in the list: "1" selects the second entry. Null must map to
    // -1, no selection, because converting it to a number would give 0 and select the first entry.
    cbPrioridade->setCurrentIndex(h.value(QStringLiteral("OS_PRIOR")).isNull()
                                      ? -1
                                      : textOf(h, QStringLiteral("OS_PRIOR")).toInt());
    cbStatus->setCurrentIndex(h.value(QStringLiteral("OS_STATUS")).isNull()
                                  ? -1
                                  : textOf(h, QStringLiteral("OS_STATUS")).toInt());
    // The header holds the client's key, but the field shows the client's CL_REDUZIDO code. The
    // key is kept in the member because it cannot be read back from the field, and it has to be
    // set before the contact lookup below.
    clienteChave_ = integerOf(h, QStringLiteral("CFCODIGO"));
    const OrderRow c = clienteChave_ > 0 ? ServiceOrders::cliente(clienteChave_) : OrderRow();
    edCliente->setText(textOf(c, QStringLiteral("CL_REDUZIDO")));
    lbCliente->setText(textOf(c, QStringLiteral("CL_FANTASIA")));
    const int tecnico = integerOf(h, QStringLiteral("OS_CODUS_TECNICO"));
    edTecnico->setText(tecnico > 0 ? QString::number(tecnico) : QString());
    lbTecnico->setText(tecnico > 0 ? ServiceOrders::tecnico(tecnico).value_or(QString()) : QString());
    const int contato = integerOf(h, QStringLiteral("CC_REGISTRO"));
    edContato->setText(contato > 0 ? QString::number(contato) : QString());
    lbContato->setText(contato > 0 ? ServiceOrders::contato(clienteChave_, contato).value_or(QString()) : QString());
    // The typed requester and technician names are alternatives to a registered contact and
    // technician, so each is shown only when the matching code is absent.
    edSolicitante->setVisible(contato <= 0);
    edNomeTec->setVisible(tecnico <= 0);
}

// Rebuilds the grid so that row i always shows os_.itens[i]. itemAtual relies on this match, so
// each change to the list must be followed by a call here.
void TfrmCadOrdemServico::mostrarItens()
{
    gridItens->setRowCount(int(os_.itens.size()));
    for (int i = 0; i < os_.itens.size(); ++i) {
        const OrderRow& it = os_.itens.at(i);
        const QStringList cols{textOf(it, QStringLiteral("Servico")),
                               ServiceOrders::legenda(ServiceOrders::statusItem(), it.value(QStringLiteral("OSI_STATUS"))),
                               textoData(it.value(QStringLiteral("OSI_DT"))), textOf(it, QStringLiteral("OSI_OBS"))};
        for (int c = 0; c < cols.size(); ++c)
            gridItens->setItem(i, c, new QTableWidgetItem(cols.at(c)));
    }
}

// Gives the index of the item to act on. With three items and no current row it falls back to 0,
// the first one; -1 comes back only when the list is empty, and callers must test for it before
// indexing.
int TfrmCadOrdemServico::itemAtual() const
{
    const int i = gridItens->currentRow();
    return i >= 0 && i < os_.itens.size() ? i : (os_.itens.isEmpty() ? -1 : 0);
}

// Clears the form before filling in the proposals, since mostrarCabecalho overwrites every field.
// The proposals go only into the controls; the header stays empty until coletar runs, so the order
// has no OS_CODIGO yet.
void TfrmCadOrdemServico::incluir()
{
    os_ = ServiceOrder();
    mostrarCabecalho();
    mostrarItens();
    edDataCad->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    edHoraCad->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    // Without a proposed suffix the field stays blank, as the clearing above left it.
    if (const auto s = ServiceOrders::sufixoProposto())
        edSufixo->setText(*s);
    edNumero->setText(QString::number(ServiceOrders::numeroProposto()));
    estado(true);
    edNumero->setFocus();
}

void TfrmCadOrdemServico::editar()
{
    if (os_.header.isEmpty()) {
        MessageService::error(QStringLiteral("Atenção"), QStringLiteral("Selecine primero um registro..."));
        return;
    }
    // An edited order keeps its number and suffix.
    estado(true);
}

void TfrmCadOrdemServico::excluir()
{
    if (os_.header.isEmpty()) {
        MessageService::error(QStringLiteral("Atenção"), QStringLiteral("Não exitem registro para excluir"));
        return;
    }
    if (MessageService::question(QStringLiteral("Atenção"), QStringLiteral("Deseja excluir o registro ?")) != MessageButton::Yes)
        return;
    try {
        // On failure the order stays on screen and loaded. Only a completed deletion reaches the
        // call that empties the form.
        ServiceOrders::excluir(integerOf(os_.header, QStringLiteral("OS_CODIGO")));
    } catch (const std::exception&) {
        MessageService::error(kCaption, QStringLiteral("Não foi possível excluir o registro !"));
        return;
    }
    LocalizarRegistro(0);
}

// Writes the controls over the existing header instead of building a new one, so columns with no
// control here, such as OS_CODIGO, keep their loaded values.
void TfrmCadOrdemServico::coletar()
{
    OrderRow& h = os_.header;
    // An empty number is stored as null, because toInt would turn it into 0 and make it look like
    // a real number. The contact and technician codes below follow the same rule.
    h.insert(QStringLiteral("OS_NUMERO"), edNumero->text().trimmed().isEmpty() ? QVariant() : QVariant(edNumero->text().trimmed().toInt()));
    h.insert(QStringLiteral("OS_SUFIXO"), edSufixo->text());
    h.insert(QStringLiteral("OS_DTCAD"), dataDe(edDataCad));
    h.insert(QStringLiteral("OS_HRCAD"), horaDe(edHoraCad));
    // Taken from the remembered key and not from the field, whose text is the client's CL_REDUZIDO
    // code.
    h.insert(QStringLiteral("CFCODIGO"), clienteChave_ > 0 ? QVariant(clienteChave_) : QVariant());
    h.insert(QStringLiteral("CC_REGISTRO"),
             edContato->text().trimmed().isEmpty() ? QVariant() : QVariant(edContato->text().trimmed().toInt()));
    h.insert(QStringLiteral("OS_NOMESOL"), edSolicitante->text());
    h.insert(QStringLiteral("OS_CODUS_TECNICO"),
             edTecnico->text().trimmed().isEmpty() ? QVariant() : QVariant(edTecnico->text().trimmed().toInt()));
    h.insert(QStringLiteral("OS_NOMETEC"), edNomeTec->text());
    h.insert(QStringLiteral("OS_SERIE"), edSerie->text());
    h.insert(QStringLiteral("OS_DESCRI"), paraRtf(teDescricao->toPlainText()));
    h.insert(QStringLiteral("OS_SERVI"), paraRtf(teServico->toPlainText()));
    h.insert(QStringLiteral("OS_DTPREV"), dataDe(edPrevData));
    h.insert(QStringLiteral("OS_HRPREV"), horaDe(edPrevHora));
    h.insert(QStringLiteral("OS_DTCONC"), dataDe(edConcData));
    h.insert(QStringLiteral("OS_HRCONC"), horaDe(edConcHora));
    h.insert(QStringLiteral("OS_DTENT"), dataDe(edEntData));
    h.insert(QStringLiteral("OS_HRENT"), horaDe(edEntHora));
    // With nothing selected the header entry is left alone: a new order then has no entry at all.
    // A selection is stored as its position in text form, so index 2 becomes "2" and
    // mostrarCabecalho selects index 2 again.
    if (cbPrioridade->currentIndex() >= 0)
        h.insert(QStringLiteral("OS_PRIOR"), QString::number(cbPrioridade->currentIndex()));
    if (cbStatus->currentIndex() >= 0)
        h.insert(QStringLiteral("OS_STATUS"), QString::number(cbStatus->currentIndex()));
}

// Maps the column named by a failed check to its control. A column that is not in the table gives
// a null pointer, and the focus then stays where it is.
void TfrmCadOrdemServico::focar(const QString& c)
{
    const QHash<QString, QWidget*> campos{{QStringLiteral("CFCODIGO"), edCliente},   {QStringLiteral("OS_DESCRI"), teDescricao},
                                          {QStringLiteral("OS_DTCONC"), edConcData}, {QStringLiteral("OS_HRCONC"), edConcHora},
                                          {QStringLiteral("OS_DTENT"), edEntData},   {QStringLiteral("OS_HRENT"), edEntHora},
                                          {QStringLiteral("OS_SERVI"), teServico}};
    if (QWidget* w = campos.value(c))
        w->setFocus();
}

// Returns true only when the order was stored. A failed check or a failed save leaves the form in
// editing mode with everything typed still there, because estado(false) comes after both.
bool TfrmCadOrdemServico::gravar()
{
    coletar();
    if (const auto r = ServiceOrders::verificar(os_)) {
        // The page is matched by its tab title, so the titles set in the constructor must equal
        // the names verificar returns. It is brought to the front before focar, so that the field
        // receiving the focus is visible.
        if (!r->pagina.isEmpty())
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->tabText(i) == r->pagina)
                    paginas->setCurrentIndex(i);
        MessageService::error(kCaption, r->mensagem);
        focar(r->campo);
        return false;
    }
    try {
        // The assignment happens only if saving does not throw, so after a failure cancelar still
        // returns to the previous order.
        ultimaChave_ = ServiceOrders::gravar(os_);
    } catch (const std::exception&) {
        // What was typed stays, so that the user can try again.
        MessageService::error(kCaption, QStringLiteral("Não foi possível gravar o registro !"));
        return false;
    }
    estado(false);
    if (FecharAoGravar) {
        accept();
        return true;
    }
    // When the dialog stays open it moves straight on to a new order. Clearing with 0 leaves
    // ultimaChave_ at the order just saved, so cancelling the new one shows the saved one again.
    LocalizarRegistro(0);
    incluir();
    return true;
}

void TfrmCadOrdemServico::cancelar()
{
    // Loads the last known order afresh, which undoes header and item changes alike, since both
    // live only in the controls and os_.
    LocalizarRegistro(ultimaChave_);
}

void TfrmCadOrdemServico::Status(int valor)
{
    const int i = itemAtual();
    if (i < 0)
        return;
    // The code is stored as text, like the header's status, and only in memory until the order is
    // saved.
    os_.itens[i].insert(QStringLiteral("OSI_STATUS"), QString::number(valor));
    mostrarItens();
}

void TfrmCadOrdemServico::aprovarTodos()
{
    ServiceOrders::aprovarTodos(os_.itens);
    mostrarItens();
}

// Mode 1 adds an item; the other modes work on the current one and do nothing when the list is
// empty. The dialog gets a copy of the item, so closing it without accepting leaves os_ unchanged.
void TfrmCadOrdemServico::abrirItem(int modo)
{
    const int i = itemAtual();
    if (modo != 1 && i < 0)
        return;
    TfrmCadItemOS dlg(this);
    dlg.Modo = modo;
    dlg.CodigoOS = integerOf(os_.header, QStringLiteral("OS_CODIGO"));
    if (modo != 1)
        dlg.item = os_.itens.at(i);
    // The dialog hands its result back through this callback. The index i is captured by value and
    // stays right because the dialog is modal, so the list is not changed from this form
    // meanwhile.
    dlg.aceitar = [this, modo, i](const OrderRow& item) {
        if (modo == 1)
            os_.itens << item;
        else
            os_.itens[i] = item;
        mostrarItens();
    };
    ModalRunner::exec(dlg);
}

void TfrmCadOrdemServico::imprimir()
{
    // An order that was never saved has no OS_CODIGO, reads as 0 here and opens nothing. The
    // report dialog gets just the key, not os_, so unsaved changes are not passed to it.
    const int k = integerOf(os_.header, QStringLiteral("OS_CODIGO"));
    if (k <= 0)
        return;
    TfrmParamRelOS dlg(this);
    dlg.CodigoOS = QString::number(k);
    ModalRunner::exec(dlg);
}

void TfrmCadOrdemServico::validarCliente()
{
    // The helper's result replaces the key each time, so the key follows the typed code and does
    // not stay with the client chosen before.
    clienteChave_ = validarClienteDigitado(edCliente, lbCliente);
}

void TfrmCadOrdemServico::pesquisarCliente()
{
    QString codigo, registro;
    ui::PesquisaClienteRetornaReduzido(QStringLiteral("TfrmCadClient"), codigo, registro);
    // Another client's contact does not stay on the order.
    edContato->clear();
    lbContato->clear();
    // Blank or non-numeric text converts to 0, so a search closed without a choice stops at the
    // next check and the client stays the same.
    const int chave = registro.trimmed().toInt();
    if (chave <= 0)
        return;
    const OrderRow c = ServiceOrders::cliente(chave);
    if (c.isEmpty())
        return;
    // Key, name and code are set together, and only after the client's row was read, so the three
    // describe the same client.
    clienteChave_ = chave;
    lbCliente->setText(textOf(c, QStringLiteral("CL_FANTASIA")));
    edCliente->setText(textOf(c, QStringLiteral("CL_REDUZIDO")));
}

void TfrmCadOrdemServico::pesquisarContato()
{
    // Contacts belong to a client: the search is limited by the client's key and the name lookup
    // needs it too, so a client has to be chosen first.
    if (clienteChave_ <= 0) {
        MessageService::error(kCaption, QStringLiteral("Favor Selecionar um Cliente"));
        edCliente->setFocus();
        return;
    }
    QString codigo, registro;
    ui::PesquisaContatoCliente(QString(), codigo, QString::number(clienteChave_), registro);
    if (codigo.trimmed().toInt() <= 0)
        return;
    edContato->setText(codigo.trimmed());
    // A registered contact takes the place of the typed requester. The text is cleared as well as
    // hidden, since coletar would otherwise still save it.
    edSolicitante->clear();
    edSolicitante->setVisible(false);
    lbContato->setText(ServiceOrders::contato(clienteChave_, codigo.trimmed().toInt()).value_or(QString()));
}

void TfrmCadOrdemServico::pesquisarTecnico()
{
    QString codigo, registro;
    ui::PesquisaUsuario(QString(), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    edTecnico->setText(codigo.trimmed());
    // Setting the text from code does not emit editingFinished, so the check that fills in the
    // name has to be called directly.
    validarTecnico();
}

// Keeps contact and typed requester exclusive: an empty code shows the requester field again,
// while a code clears and hides it. The name can be looked up only with a client key.
void TfrmCadOrdemServico::validarContato()
{
    const QString t = edContato->text().trimmed();
    if (t.isEmpty()) {
        lbContato->clear();
        edSolicitante->setVisible(true);
        return;
    }
    edSolicitante->clear();
    edSolicitante->setVisible(false);
    if (clienteChave_ <= 0) {
        MessageService::error(kCaption, QStringLiteral("Favor selecionar o Cliente"));
        edContato->clear();
        edCliente->setFocus();
        return;
    }
    lbContato->setText(ServiceOrders::contato(clienteChave_, t.toInt()).value_or(QString()));
}

// Works like validarContato for the technician: an empty code brings back the typed name, and a
// code clears and hides it. Here the code must also exist; one that is not found is removed and
// the focus returns to the field.
void TfrmCadOrdemServico::validarTecnico()
{
    const QString t = edTecnico->text().trimmed();
    if (t.isEmpty()) {
        lbTecnico->clear();
        edNomeTec->setVisible(true);
        return;
    }
    edNomeTec->clear();
    edNomeTec->setVisible(false);
    const auto nome = ServiceOrders::tecnico(t.toInt());
    if (!nome) {
        edTecnico->clear();
        MessageService::information(QString(), QStringLiteral("Registro não encontrado!"));
        edTecnico->setFocus();
        return;
    }
    lbTecnico->setText(*nome);
}

}  // namespace kv::sales
