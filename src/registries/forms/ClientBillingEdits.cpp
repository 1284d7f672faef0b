/*
 * Drives the billing part of a client form: check boxes, payment and bank links, collection data,
 * automatic debit and the grid of contracted services. The constructor finds the widgets by object
 * name, binds them to the client dataset and connects its signals to mostrar. From then on mostrar
 * refreshes the part for the current client, but during an edit it only adjusts what is enabled
 * and the debit state. In that mode the exit, search and click handlers write to the dataset
 * instead.
 */
#include "registries/forms/ClientBillingEdits.h"
#include "platform/gui/GridTitleWidths.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/ClientBilling.h"
#include "registries/ClientConsultations.h"
#include "registries/ClientRules.h"
#include "registries/ClientServices.h"
#include "registries/RegistriesFormCalls.h"
#include "registries/forms/OperationLinks.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvRegistryForm.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// Searches the form's whole child tree and gives null when no child has both the name and the
// type. The constructor uses most results directly, so renaming a widget in the form means
// changing its name here too.
template <class W> W* achar(QWidget& form, const char* nome)
{
    return form.findChild<W*>(QString::fromLatin1(nome));
}

// Runs a step that may throw and turns a std::exception into an error message and false. Callers
// use the result to stop before they show data that was not read; other exception types pass
// through.
bool tentar(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
        return false;
    }
}

// Describes a lookup table for a link: the code users type, the key that is stored and the
// description shown. Every table built here has numeric codes.
LinkTable tabela(const char* nome, const char* codigo, const char* chave, const char* descricao)
{
    LinkTable t;
    t.tabela = QString::fromLatin1(nome);
    t.campoCodigo = QString::fromLatin1(codigo);
    t.campoChave = QString::fromLatin1(chave);
    t.campoDescricao = QString::fromLatin1(descricao);
    t.codigoNumerico = true;
    return t;
}

}  // namespace

// The widgets must already exist in the form when this runs. The form becomes the parent, so it
// also destroys this object.
ClientBillingEdits::ClientBillingEdits(QWidget& form, db::DataSet* clientes, std::function<int()> chave,
                                       std::function<void()> mostrarAba)
    : QObject(&form), clientes_(clientes), chave_(std::move(chave)), mostrarAba_(std::move(mostrarAba))
{
    edtDadosCobr = achar<QLineEdit>(form, "edtDadosCobr");
    lbDadosCobr = achar<QLabel>(form, "lbDadosCobr");
    chDetalhe = achar<QCheckBox>(form, "chDetalhe");
    chContrato = achar<QCheckBox>(form, "chContrato");
    ckbCL_ENVIARBOLETO = achar<QCheckBox>(form, "ckbCL_ENVIARBOLETO");
    DBChBoCL_IPIPRIMVENCTO = achar<QCheckBox>(form, "DBChBoCL_IPIPRIMVENCTO");
    DBChBoCL_SOIPIPRIMVENCTO = achar<QCheckBox>(form, "DBChBoCL_SOIPIPRIMVENCTO");
    ChDebAutomarico = achar<QCheckBox>(form, "ChDebAutomarico");
    gbDebitoAutomatico = achar<QGroupBox>(form, "gbDebitoAutomatico");
    Office97Button2 = achar<QPushButton>(form, "Office97Button2");

    // The S/N boxes write their column when clicked; the delivery days and
    // the print flags store '1' or '0'.
    const std::pair<QCheckBox*, const char*> simNao[] = {
        {chDetalhe, "CL_DETALHARFATURA"},
        {chContrato, "CL_CONTRATO"},
        {ckbCL_ENVIARBOLETO, "CL_ENVIARBOLETO"},
        {DBChBoCL_IPIPRIMVENCTO, "CL_IPIPRIMVENCTO"},
        {DBChBoCL_SOIPIPRIMVENCTO, "CL_SOIPIPRIMVENCTO"},
    };
    for (const auto& [caixa, coluna] : simNao)
        new db::FieldBinder(clientes_, QString::fromLatin1(coluna), caixa);
    for (QCheckBox* caixa : form.findChildren<QCheckBox*>()) {
        const QString nome = caixa->objectName();
        // Dropping the six characters of "DBChBo" leaves the column name: DBChBoCL_PRINT_OBS gives
        // CL_PRINT_OBS. A new box with one of these prefixes is bound without further code,
        // provided that its name ends in a real column.
        if (nome.startsWith(QLatin1String("DBChBoCL_DIAENTREGA")) ||
            nome.startsWith(QLatin1String("DBChBoCL_PRINT_OBS")))
            new db::FieldBinder(clientes_, nome.mid(6), caixa, QStringLiteral("1"), QStringLiteral("0"));
    }
    // toggled also fires when code changes the tick, so the second box follows a newly shown
    // client as well as a click.
    connect(DBChBoCL_IPIPRIMVENCTO, &QCheckBox::toggled, this,
            &ClientBillingEdits::DBChBoCL_IPIPRIMVENCTOClick);
    // clicked is not emitted by setChecked, so the handler can set this same box without calling
    // itself again.
    connect(ChDebAutomarico, &QCheckBox::clicked, this, &ClientBillingEdits::AjustarDebitoAutomatico);

    // Payment form and bank: the codes users know, the names beside them.
    links_ = std::make_unique<OperationLinks>(clientes_, this);
    RegistryLink* pagamento =
        links_->adicionar(QStringLiteral("FO_REGISTRO"), achar<QLineEdit>(form, "mkeCondPag"),
                          achar<QLabel>(form, "lbCondPag"), achar<QToolButton>(form, "SpCondPag"),
                          tabela("FormaPagto", "Fo_Codigo", "Fo_Registro", "Fo_Descricao"),
                          QString::fromUtf8("Condição de Pagamento"), QStringLiteral("TfrmCadFormaPagto"));
    // An unknown code is reported with the message below; the bank link does the same with its own
    // text.
    pagamento->desconhecido = RegistryLink::Desconhecido::Mensagem;
    pagamento->mensagem = QString::fromUtf8("Condição de Pagamento inexistente.");
    // The bank edit is bound to BC_CODIGO, the bank's code padded to three.
    RegistryLink* banco = links_->adicionar(
        QString(), achar<QLineEdit>(form, "DBEdCL_BANCO"), achar<QLabel>(form, "lbBanco"),
        achar<QToolButton>(form, "SpBanco"), tabela("Bancos", "Bc_Codigo", "Bc_Codigo", "Bc_Descricao"),
        operacoes::pesquisa(
            tabela("Bancos", "Bc_Codigo", "Bc_Codigo", "Bc_Descricao"),
            [](QString& c, QString& r) { ui::PesquisaBanco(QStringLiteral("TfrmBancos"), c, r); }));
    banco->campoDoEdit = QStringLiteral("BC_CODIGO");
    banco->desconhecido = RegistryLink::Desconhecido::Mensagem;
    banco->mensagem = QStringLiteral("Banco inexistente.");
    // Brings a typed code into the form in which the client's rules keep bank codes.
    banco->normalizar = [](const QString& t) { return ClientRules::codigoBanco(t); };
    // These edits need the filter for F2 only; their focus events pass through it untouched.
    for (RegistryLink* l : links_->links())
        l->edit()->installEventFilter(this);

    edtDadosCobr->installEventFilter(this);
    connect(achar<QToolButton>(form, "SpDadosCobr"), &QToolButton::clicked, this,
            &ClientBillingEdits::SpDadosCobrClick);

    // Services under contract.
    QuServicos = ClientServices::criarQuServicos(this);
    auto* painel = achar<QWidget>(form, "PaServicos");
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new ui::TKvDBGrid(painel);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo =
        DBGrid1->setDataSet(QuServicos, {QStringLiteral("PR_CODIGO"), QStringLiteral("PR_DESCRICAO"),
                                         QStringLiteral("IT_VALOR"), QStringLiteral("CalcStatus"),
                                         QStringLiteral("IT_DATA_INICIO"), QStringLiteral("IT_DATA_TERMINO"),
                                         QStringLiteral("CalcMES_BASE"), QStringLiteral("IT_VENCIMENTO"),
                                         QStringLiteral("calc_Receita"), QStringLiteral("RE_DESC1")});
    const char* const titulos[][2] = {
        {"PR_CODIGO", "Código"},           {"PR_DESCRICAO", "Descrição"}, {"IT_VALOR", "Valor"},
        {"CalcStatus", "Status"},          {"IT_DATA_INICIO", "Início"},  {"IT_DATA_TERMINO", "Término"},
        {"CalcMES_BASE", "Mês Base"},      {"IT_VENCIMENTO", "Venc."},    {"calc_Receita", "Receita"},
        {"RE_DESC1", "Descrição Receita"},
    };
    for (const auto& t : titulos)
        modelo->setTitle(QString::fromLatin1(t[0]), QString::fromUtf8(t[1]));
    // Nulls show as blank. IT_VALOR is written the Brazilian way with two decimals, so 1234.5
    // shows as 1.234,50; dates lose their time part and other values show as plain text.
    modelo->setFormatter([](const QString& campo, const QVariant& v) -> QString {
        if (v.isNull())
            return {};
        if (campo.compare(QLatin1String("IT_VALOR"), Qt::CaseInsensitive) == 0)
            return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setCodGrid(81);
    DBGrid1->setCodUsu(users::configModulos().Usuario);
    layout->addWidget(DBGrid1);
    // The columns exist only after setDataSet, so the widths come last.
    ajustarColunasServicos();
    connect(Office97Button2, &QPushButton::clicked, this, &ClientBillingEdits::Office97Button2Click);

    // Connected at the end because mostrar uses the links and the services dataset created above.
    connect(clientes_, &db::DataSet::scrolled, this, &ClientBillingEdits::mostrar);
    connect(clientes_, &db::DataSet::stateChanged, this, &ClientBillingEdits::mostrar);
}

// Defined here, where OperationLinks is a complete type, which destroying links_ needs.
ClientBillingEdits::~ClientBillingEdits() = default;

// What a shown client (or the state's change) shows of its collection data,
// links, debit and services.
void ClientBillingEdits::mostrar()
{
    const bool temCliente = clientes_->isOpen() && !clientes_->isEmpty();
    // A client being inserted may have no row yet, so the Insert state enables the button too.
    Office97Button2->setEnabled(temCliente || clientes_->state() == db::DataSet::State::Insert);
    AjustarDebitoAutomatico();
    // Repeated here because toggled stays silent when two clients in a row hold the same tick.
    DBChBoCL_SOIPIPRIMVENCTO->setEnabled(DBChBoCL_IPIPRIMVENCTO->isChecked());
    // The steps above follow the state and must run during an edit as well; those below reload
    // stored values and would overwrite what the user has typed.
    if (clientes_->isEditing())
        return;
    links_->mostrar();
    const QVariant cobranca = temCliente ? clientes_->value(QStringLiteral("CM_REGISTRO")) : QVariant();
    // A missing client or a null column becomes 0, which clears the edit and its label.
    MostrarDadosCobranca(cobranca.isNull() ? 0 : cobranca.toInt());
    const int cliente = temCliente ? clientes_->value(QStringLiteral("CFCODIGO")).toInt() : 0;
    // No client is 0: the empty list of services, once read, is not read
    // again at each change of state of the empty form.
    const bool vazioLido = cliente == 0 && QuServicos->isOpen() && QuServicos->isEmpty() &&
                           QuServicos->param(QStringLiteral("Cliente")) == QVariant(0);
    if (!vazioLido)
        CarregarServicos(cliente);
}

// Checks the payment and bank links again and returns the first edit whose code is refused, or
// null when all pass. Blank edits are skipped, so neither code is mandatory here. The collection
// data edit is not among the links and is not checked.
QLineEdit* ClientBillingEdits::conferir()
{
    for (RegistryLink* l : links_->links())
        if (!l->edit()->text().trimmed().isEmpty() && !l->sair())
            return l->edit();
    return nullptr;
}

// Key 0 reads nothing and clears both widgets, as does a key without a row. A failed read returns
// early and leaves them as they were. The key is written to the client only when a row was found
// during an edit, so browsing never changes the dataset.
void ClientBillingEdits::MostrarDadosCobranca(int registro)
{
    std::optional<ClientBilling::DadosCobranca> d;
    if (registro != 0 && !tentar([&] { d = ClientBilling::dadosCobranca(registro); }))
        return;
    edtDadosCobr->setText(d ? QString::number(d->registro) : QString());
    lbDadosCobr->setText(d ? d->descricao : QString());
    if (d && clientes_->isEditing())
        clientes_->setValue(QStringLiteral("CM_REGISTRO"), d->registro);
}

// Returns false when the read fails or no row has the code; only the second case moves the focus
// back, since tentar has already reported the first.
bool ClientBillingEdits::edtDadosCobrExit()
{
    if (!clientes_->isEditing())
        return true;
    const auto codigo = ClientBilling::codigoDigitado(edtDadosCobr->text());
    // With no usable code the column becomes null, the name is cleared and the exit succeeds.
    clientes_->setValue(QStringLiteral("CM_REGISTRO"), codigo ? QVariant(*codigo) : QVariant());
    lbDadosCobr->clear();
    if (!codigo)
        return true;
    std::optional<ClientBilling::DadosCobranca> d;
    if (!tentar([&] { d = ClientBilling::dadosCobranca(*codigo); }))
        return false;
    if (d) {
        MostrarDadosCobranca(d->registro);
        return true;
    }
    MessageService::warning(QStringLiteral("Supervisor"), QString::fromUtf8("Cobrança não encontrada."));
    edtDadosCobr->setFocus();
    return false;
}

// Works only during an edit, and a cancelled or empty pick changes nothing. A pick of " 12 " is
// trimmed, shown as 12 and stored as the number 12 before its description is read.
void ClientBillingEdits::SpDadosCobrClick()
{
    if (!clientes_->isEditing())
        return;
    const ui::PresetResults r = ui::executarPreset(QStringLiteral("PesquisaDadosCobrancaCliente"), {});
    if (!r.temCodigo || r.codigo.trimmed().isEmpty())
        return;
    edtDadosCobr->setText(r.codigo.trimmed());
    clientes_->setValue(QStringLiteral("CM_REGISTRO"), r.codigo.trimmed().toInt());
    MostrarDadosCobranca(r.codigo.trimmed().toInt());
}

// Passes the edit state, the tick and the stored column to ClientBilling::ajustarDebito and
// applies its answer to the box, the group and the column. It runs on a click and from mostrar, so
// the same rule covers both.
void ClientBillingEdits::AjustarDebitoAutomatico()
{
    const bool editando = clientes_->isEditing();
    // The column is read only when there is a row or an edit to read it from; otherwise the rule
    // gets an empty text.
    const QString coluna = clientes_->isOpen() && (editando || !clientes_->isEmpty())
                               ? clientes_->value(QStringLiteral("CL_DEBITOAUT")).toString()
                               : QString();
    const auto d = ClientBilling::ajustarDebito(editando, ChDebAutomarico->isChecked(), coluna);
    ChDebAutomarico->setChecked(d.marcado);
    gbDebitoAutomatico->setEnabled(d.grupoHabilitado);
    // The rule may give no column value, and an equal one is not written again, so a mere refresh
    // does not touch the record.
    if (d.coluna && coluna != *d.coluna)
        clientes_->setValue(QStringLiteral("CL_DEBITOAUT"), *d.coluna);
}

void ClientBillingEdits::DBChBoCL_IPIPRIMVENCTOClick()
{
    const bool marcado = DBChBoCL_IPIPRIMVENCTO->isChecked();
    DBChBoCL_SOIPIPRIMVENCTO->setEnabled(marcado);
    // Only a change of the client unticks the second box: showing a client
    // shows what it holds.
    if (!marcado && clientes_->isEditing())
        DBChBoCL_SOIPIPRIMVENCTO->setChecked(false);
}

// Key 0 is passed on like any other and stands for no client. A failed read is reported by tentar
// and goes no further, so the rest of the form keeps working.
void ClientBillingEdits::CarregarServicos(int cliente)
{
    tentar([&] { ClientServices::carregar(*QuServicos, QString::number(cliente)); });
}

void ClientBillingEdits::ajustarColunasServicos()
{
    // Widths for the first eight of the ten columns, from 45 for PR_CODIGO to 31 for
    // IT_VENCIMENTO; calc_Receita and RE_DESC1 are not set here. The loop bound must change
    // together with this list.
    const int larguras[] = {45, 168, 73, 64, 64, 64, 85, 31};
    for (int i = 0; i < 8; ++i)
        fitColumnWidth(*DBGrid1, i, larguras[i]);
}

void ClientBillingEdits::Office97Button2Click()
{
    // Same condition as the button's enabled state in mostrar, checked again for a direct call.
    const bool temCliente = clientes_->isOpen() && !clientes_->isEmpty();
    if (!temCliente && clientes_->state() != db::DataSet::State::Insert)
        return;
    // Read only when a row or an edit exists; a null code is passed on as an empty text.
    const QVariant mostrado =
        temCliente || clientes_->isEditing() ? clientes_->value(QStringLiteral("CFCODIGO")) : QVariant();
    ui::openForm(
        qobject_cast<QWidget*>(parent()), formcalls::kFixosReceitas,
        ClientConsultations::contratos(chave_(), mostrado.isNull() ? QString() : mostrado.toString()));
    // Uses the key in hand from chave_, not the dataset's column, and rereads the list once
    // openForm has returned.
    CarregarServicos(chave_());
    // The callback is optional, and calling an empty std::function would throw.
    if (mostrarAba_)
        mostrarAba_();
}

bool ClientBillingEdits::eventFilter(QObject* watched, QEvent* event)
{
    const bool f2 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2;
    // Leaving the collection data edit runs its check, but the event still reaches the edit. F2
    // opens the search that belongs to the focused edit and is consumed.
    if (watched == edtDadosCobr) {
        if (event->type() == QEvent::FocusOut)
            edtDadosCobrExit();
        else if (f2) {
            SpDadosCobrClick();
            return true;
        }
    } else if (f2) {
        for (RegistryLink* l : links_->links())
            if (l->edit() == watched) {
                l->pesquisar();
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
