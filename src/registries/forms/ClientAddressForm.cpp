/*
 * Edits the addresses of one client, with the kind of address and the differences in behaviour
 * taken from the Variante. The constructor builds the page, binds its edits to QuEndereco and
 * connects the data set's signals. CodigoCliente chooses whose rows are loaded and which client a
 * new row belongs to, so it must be set before loading or saving. Leaving an edit arrives through
 * eventFilter, which runs the check or address lookup for that field. State changes and row moves
 * in the data set refresh the navigation buttons.
 */
#include "registries/forms/ClientAddressForm.h"

#include "common/BuscaEndereco.h"
#include "common/CepDatabase.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/forms/FieldBinder.h"
#include "registries/ClientAddressBook.h"
#include "registries/RegistryQueries.h"
#include "ui/TDaMoSig.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_ClientAddressPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

// The grid titles of the columns, by the field's own name after its prefix.
QString tituloDe(const QString& coluna)
{
    static const QHash<QString, QString> titulos = {
        {QStringLiteral("CODIGO"), QString::fromUtf8("Código")},
        {QStringLiteral("APELIDO"), QStringLiteral("Apelido")},
        {QStringLiteral("CEP"), QStringLiteral("CEP")},
        {QStringLiteral("ESTADO"), QStringLiteral("Estado")},
        {QStringLiteral("ENDERECO"), QString::fromUtf8("Endereço")},
        {QStringLiteral("NUMERO"), QString::fromUtf8("Número")},
        {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Bairro")},
        {QStringLiteral("CIDADE"), QStringLiteral("Cidade")},
        {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
        {QStringLiteral("EMAIL"), QStringLiteral("e-Mail")},
        {QStringLiteral("CNPJ"), QStringLiteral("CNPJ")},
        {QStringLiteral("INSC"), QStringLiteral("Inscr. Estadual")},
    };
    // Drops a three-character prefix before the search. CFCODIGO becomes "ODIGO", which is not in
    // the table, so the result is empty and the caller sets no title.
    return titulos.value(coluna.mid(3));
}

}  // namespace

ClientAddressForm::ClientAddressForm(const Variante& v, QWidget* parent)
    : TKvRegistryForm(QString::fromLatin1(v.formName), parent), v_(v),
      ui_(std::make_unique<Ui::ClientAddressPage>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8(v.caption));
    resize(560, 460);
    PaCoPadrao->setTabText(0, QString::fromUtf8(v.caption));
    // Keeps the object alive after closing, so the same form can be shown again.
    if (v.ocultarAoFechar)
        setAttribute(Qt::WA_DeleteOnClose, false);
    ui_->DBCoBoEstado->setEditable(true);
    ui_->DBCoBoEstado->addItems(siglasEstados());
    ui_->DBEdCodigo->setReadOnly(true);
    for (QLineEdit* e :
         {ui_->DBEdApelido, ui_->DBEdEndereco, ui_->DBEdComplemento, ui_->DBEdBairro, ui_->DBEdCidade})
        ui::setUpperCase(e);

    // The kind's own fields, after the e-mail in tab order.
    auto* extras = new QFormLayout(ui_->PaExtras);
    extras->setContentsMargins(0, 0, 0, 0);
    QWidget* anterior = ui_->DBEdEmail;
    // Adds one labelled edit and chains it into the tab order after the one before it. The object
    // name matters: the binding loop further down finds the edit by it, so these edits must exist
    // before that loop runs.
    auto extra = [&](const char* nome, const QString& rotulo, int largura) {
        auto* e = new QLineEdit(ui_->PaExtras);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(largura);
        extras->addRow(rotulo, e);
        setTabOrder(anterior, e);
        anterior = e;
        return e;
    };
    if (v.tipo == TipoEnderecoCliente::Cobranca) {
        // DBEdCnpj is set for the billing kind alone and otherwise keeps its initial value;
        // CnpjExit tests it before use.
        DBEdCnpj = extra("DBEdCnpj", QStringLiteral("CNPJ"), 18);
        DBEdCnpj->installEventFilter(this);
    } else if (v.tipo == TipoEnderecoCliente::Entrega) {
        extra("DBEdInsc", QStringLiteral("Inscr. Estadual"), 20);
        ui::setUpperCase(extra("DBEdContato", QStringLiteral("Contato"), 40));
        ui::setUpperCase(extra("DBEdDepartamento", QStringLiteral("Departamento"), 40));
    }

    QuEndereco = ClientAddressBook::criarQuery(this, v.tipo);
    QuEndereco->setObjectName(QStringLiteral("QuEndereco"));
    // The phone is typed into a mask and stored as its digits alone.
    QuEndereco->setEditMask(col("TELEFONE"), QStringLiteral("!\\(9999\\)9999-9999;0;_"));
    for (const QString& c : ClientAddressBook::colunas(v.tipo)) {
        // The edit's name is derived from the column: after the three-character prefix, ENDERECO
        // gives "DBEdEndereco". A column with no edit of that name is left unbound.
        const QString nome = QStringLiteral("DBEd") + c.mid(3, 1) + c.mid(4).toLower();
        if (QLineEdit* e = edit(nome.toLatin1().constData()))
            new db::FieldBinder(QuEndereco, c, e);
    }
    // The state is a combo box, which the search for line edits above does not find.
    new db::FieldBinder(QuEndereco, col("ESTADO"), ui_->DBCoBoEstado);
    for (QLineEdit* e : {ui_->DBEdCodigo, ui_->DBEdCep, ui_->DBEdEndereco})
        e->installEventFilter(this);

    ui::RegistryStateRules::Policy politica;
    politica.incluir = politica.editar = politica.excluir = politica.localizar =
        ui::RegistryStateRules::Gate::Always;
    setPolitica(politica);
    setChave(Chave::Texto, ui_->DBEdCodigo, col("CODIGO"), 6);
    setPrimeiroCampo(ui_->DBEdApelido);
    setDataSet(QuEndereco);
    adicionarNavegacao();
    if (v.tipo == TipoEnderecoCliente::Entrega)
        TBtnProximo->setText(QStringLiteral("&Proximo"));
    adicionarPaginaLista();
    if (auto* grade = qobject_cast<QTableView*>(DBGrid1)) {
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        auto* modelo = static_cast<db::DataSetModel*>(grade->model());
        QStringList mostradas = ClientAddressBook::colunas(v.tipo);
        // The record key serves to locate rows and is not shown. The client's key stays visible in
        // the delivery list and is hidden in the others.
        mostradas.removeAll(col("REGISTRO"));
        if (v.tipo != TipoEnderecoCliente::Entrega)
            mostradas.removeAll(QStringLiteral("CFCODIGO"));
        modelo->setColumns(mostradas);
        for (const QString& c : mostradas)
            if (!tituloDe(c).isEmpty())
                modelo->setTitle(c, tituloDe(c));
        if (v.listaAbreEdicao)
            connect(grade, &QTableView::doubleClicked, this,
                    [this] { PaCoPadrao->setCurrentWidget(TaShPadrao); });
    }
    // Connected before abrirVazio, so signals it raises already reach the handlers.
    connect(QuEndereco, &db::DataSet::stateChanged, this, &ClientAddressForm::estadoMudou);
    connect(QuEndereco, &db::DataSet::scrolled, this, &ClientAddressForm::atualizarRotulos);
    abrirVazio();
}

// Defined here because the unique_ptr needs the complete Ui::ClientAddressPage to delete it, and
// the header of that type is included in this file.
ClientAddressForm::~ClientAddressForm() = default;

QString ClientAddressForm::col(const char* campo) const
{
    return ClientAddressBook::coluna(v_.tipo, campo);
}

QLineEdit* ClientAddressForm::edit(const char* nome) const
{
    // Returns null when the page has no line edit of that name.
    return findChild<QLineEdit*>(QString::fromLatin1(nome));
}

void ClientAddressForm::CarregarEnderecos()
{
    // The current record has to be read before the reload replaces the rows.
    const QVariant atual = v_.manterLinha && QuEndereco->isOpen() && !QuEndereco->isEmpty()
                               ? QuEndereco->value(col("REGISTRO"))
                               : QVariant();
    ClientAddressBook::carregar(*QuEndereco, CodigoCliente);
    if (atual.isValid() && !atual.isNull())
        QuEndereco->locate(col("REGISTRO"), atual);  // gone: the first row
    atualizarRotulos();
}

void ClientAddressForm::LocalizarRegistro(const QVariant& registro)
{
    CarregarEnderecos();
    // A null, zero or unmatched record leaves the row that CarregarEnderecos ended on.
    if (registro.toInt() > 0 && QuEndereco->locate(col("REGISTRO"), registro.toInt()))
        atualizarRotulos();
}

QVariant ClientAddressForm::proporChave()
{
    return ClientAddressBook::proximoCodigo(v_.tipo, CodigoCliente);
}

void ClientAddressForm::novoRegistro()
{
    // estadoMudou does nothing to the code edit on Insert, so it is unlocked here.
    ui_->DBEdCodigo->setEnabled(true);
    QWidget* foco = v_.focoApelido ? ui_->DBEdApelido : static_cast<QWidget*>(ui_->DBEdCodigo);
    // The focus is set once control returns to the event loop, so focus changes made by the code
    // now running do not override it. Using foco as the context drops the call if the widget is
    // destroyed first.
    QTimer::singleShot(0, foco, [foco] { foco->setFocus(); });
}

void ClientAddressForm::proporCodigoDeNovo()
{
    const QString proximo = ClientAddressBook::proximoCodigo(v_.tipo, CodigoCliente);
    // The data set and the edit both receive the proposal, so the rejected code remains in
    // neither.
    QuEndereco->setValue(col("CODIGO"), proximo);
    ui_->DBEdCodigo->setText(proximo);
    ui_->DBEdCodigo->setFocus();
}

void ClientAddressForm::CodigoExit()
{
    // The code can be chosen just while the row is new; in other states leaving the edit checks
    // nothing.
    if (QuEndereco->state() != db::DataSet::State::Insert)
        return;
    const QString codigo = ClientAddressBook::normalizarCodigo(ui_->DBEdCodigo->text());
    // The empty code is refused before the search for duplicates, and both refusals put the next
    // proposed code in place of the typed one.
    if (codigo.isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Código invalido."));
        proporCodigoDeNovo();
        return;
    }
    if (ClientAddressBook::codigoCadastrado(v_.tipo, CodigoCliente, codigo)) {
        MessageService::warning(v_.legendaCodigo ? QString::fromLatin1(v_.legendaCodigo) : legenda(),
                                QString::fromUtf8("Código já cadastrado."));
        proporCodigoDeNovo();
        return;
    }
    // Stores the normalised form, which is also the form the duplicate check compared.
    QuEndereco->setValue(col("CODIGO"), codigo);
    ui_->DBEdCodigo->setText(codigo);
}

bool ClientAddressForm::chaveLivre()
{
    // Tests the value held by the data set, not the edit's text. The check of CodigoExit is made
    // again because the code may have been registered by someone else since the edit was left.
    const QString codigo = QuEndereco->value(col("CODIGO")).toString();
    if (!ClientAddressBook::codigoCadastrado(v_.tipo, CodigoCliente, codigo))
        return true;
    MessageService::warning(legenda(), QString::fromUtf8("Código já cadastrado."));
    proporCodigoDeNovo();
    return false;
}

void ClientAddressForm::antesDoPost(db::Transaction&)
{
    // A new row gets its client here; an edited row keeps the one it has.
    if (QuEndereco->state() == db::DataSet::State::Insert)
        QuEndereco->setValue(QStringLiteral("CFCODIGO"), CodigoCliente);
}

QVariant ClientAddressForm::chaveAposGravar(bool)
{
    // Zero stands for no row to return to, matching the test for a positive record in
    // LocalizarRegistro.
    return v_.manterLinha && QuEndereco->isOpen() && !QuEndereco->isEmpty()
               ? QuEndereco->value(col("REGISTRO"))
               : QVariant(0);
}

void ClientAddressForm::estadoMudou()
{
    const db::DataSet::State estado = QuEndereco->state();
    // The code of a saved address is locked during editing and released when the data set returns
    // to browsing or closes.
    if (estado == db::DataSet::State::Edit) {
        ui_->DBEdCodigo->setEnabled(false);
    } else if (estado == db::DataSet::State::Browse || estado == db::DataSet::State::Inactive) {
        ui_->DBEdCodigo->setEnabled(true);
    }
    atualizarRotulos();
}

void ClientAddressForm::atualizarRotulos()
{
    atualizarNavegacao();
}

void ClientAddressForm::atualizarNavegacao()
{
    // Without navigation buttons there is nothing to update, and the pointers below must not be
    // used.
    if (!TBtnPrimeiro)
        return;
    const bool editando = ui::RegistryStateRules::editando(QuEndereco->state());
    if (!editando) {
        const bool linhas = QuEndereco->isOpen() && !QuEndereco->isEmpty();
        // recNo counts from 1. On row 1 of 3 the flags are false, false, true, true; on row 3 they
        // are true, true, false, false. A closed or empty data set turns all four off.
        const bool inicio = !linhas || QuEndereco->recNo() <= 1;
        const bool fim = !linhas || QuEndereco->recNo() >= QuEndereco->recordCount();
        navegacao_[0] = navegacao_[1] = !inicio;
        navegacao_[2] = navegacao_[3] = !fim;
    } else if (!v_.navegacaoNaEdicao) {
        return;  // disabled with the record buttons
    }
    // The delivery form's state handler leaves them as the last move set them.
    QToolButton* botoes[] = {TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo};
    for (int i = 0; i < 4; ++i)
        botoes[i]->setEnabled(navegacao_[i]);
}

bool ClientAddressForm::consultarCep() const
{
    // The address lookup is for new rows while the postal code database is connected. Moving the
    // focus to BtnCancelar skips it, so cancelling does not wait for a search.
    return QuEndereco->state() == db::DataSet::State::Insert && CepConectado() &&
           QApplication::focusWidget() != BtnCancelar;
}

void ClientAddressForm::CepExit()
{
    const QString cep = ui_->DBEdCep->text().trimmed();
    if (!consultarCep() || cep.isEmpty())
        return;
    BuscaEndereco busca;
    // When the search finds nothing the typed fields stay as they are; when it succeeds all five
    // are overwritten.
    if (!BuscarCep(busca, cep))
        return;
    QuEndereco->setValue(col("CEP"), busca.Cep);
    QuEndereco->setValue(col("ENDERECO"), busca.Logradouro);
    QuEndereco->setValue(col("BAIRRO"), busca.Bairro);
    QuEndereco->setValue(col("CIDADE"), busca.Cidade);
    QuEndereco->setValue(col("ESTADO"), busca.Estado);
}

void ClientAddressForm::EnderecoExit()
{
    // The search by street runs while the postal code is blank. A code already typed has had its
    // own search in CepExit, and this one would overwrite its result.
    if (!consultarCep() || !ui_->DBEdCep->text().trimmed().isEmpty())
        return;
    BuscaEndereco busca;
    if (!BuscarCepPorLogradouro(busca, ui_->DBEdEndereco->text(), ui_->DBCoBoEstado->currentText()))
        return;
    QuEndereco->setValue(col("CEP"), busca.Cep);
    QuEndereco->setValue(col("ENDERECO"), busca.Logradouro);
    QuEndereco->setValue(col("BAIRRO"), busca.Bairro);
    QuEndereco->setValue(col("CIDADE"), busca.Cidade);
    QuEndereco->setValue(col("ESTADO"), busca.Estado);
}

void ClientAddressForm::CnpjExit()
{
    if (!DBEdCnpj || !QuEndereco->isEditing())
        return;
    bool valido = false;
    const QString cnpj = ClientAddressBook::cnpjCobranca(DBEdCnpj->text(), &valido);
    // The rewritten text goes to both the edit and the data set so that they agree. An unchanged
    // text causes no write.
    if (cnpj != DBEdCnpj->text()) {
        DBEdCnpj->setText(cnpj);
        QuEndereco->setValue(col("CNPJ"), cnpj);
    }
    // The number is kept even when it is invalid; the user gets a warning and is put back in the
    // edit.
    if (!valido) {
        MessageService::warning(legenda(), QString::fromUtf8("C.N.P.J. Inválido."));
        DBEdCnpj->setFocus();
    }
}

void ClientAddressForm::showEvent(QShowEvent* event)
{
    // A client set by the caller takes precedence. Below 1, the current row of the open client
    // query supplies it, and if there is none the code stays as it was.
    if (v_.clienteDoCadastro && CodigoCliente < 1) {
        ui::TDaMoSig* sig = ui::daMoSig();
        if (sig && sig->QuCliente && sig->QuCliente->isOpen() && !sig->QuCliente->isEmpty())
            CodigoCliente = sig->QuCliente->value(QStringLiteral("cfcodigo")).toInt();
    }
    // Qt does not support exceptions leaving an event handler, so a failed load is shown as a
    // message and the form still opens.
    try {
        CarregarEnderecos();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    TKvRegistryForm::showEvent(event);
}

void ClientAddressForm::closeEvent(QCloseEvent* event)
{
    TKvRegistryForm::closeEvent(event);
    if (v_.limparAoFechar) {
        // With the client back at 0, the next showing can take it from the client query again,
        // provided the variant allows that.
        CodigoCliente = 0;
        if (ui::TDaMoSig* sig = ui::daMoSig(); sig && sig->QuCliente)
            sig->QuCliente->close();
    }
}

bool ClientAddressForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui_->DBEdCodigo)
            CodigoExit();
        else if (watched == ui_->DBEdCep)
            CepExit();
        else if (watched == ui_->DBEdEndereco)
            EnderecoExit();
        else if (watched == DBEdCnpj)
            CnpjExit();
    }
    // The event is passed on and not consumed, so the edit still does its own work on losing the
    // focus.
    return TKvRegistryForm::eventFilter(watched, event);
}

}  // namespace kv::registries
