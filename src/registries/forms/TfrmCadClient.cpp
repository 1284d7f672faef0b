/*
 * Builds the client form over several tabs and takes a client through display, insert, check and
 * save. The constructor creates the dataset, binds the fields and then adds helper objects that
 * work on the same dataset. A new client gets its key in proporChave and its defaults in
 * novoRegistro. A save goes through validar, then antesDoPost for the related data, then
 * aposGravar. chaveEmMaos_ holds the key of the client shown or being inserted, and the panels and
 * helpers depend on it. When nothing is being edited, atualizarRotulos refreshes the controls that
 * are filled by hand.
 */
#include "registries/forms/TfrmCadClient.h"
#include "registries/forms/ClientAccountEdits.h"
#include "registries/forms/ClientAddressLinks.h"
#include "registries/forms/ClientBillingEdits.h"
#include "registries/forms/ClientCommercialEdits.h"
#include "registries/forms/ClientConsultationButtons.h"
#include "registries/forms/ClientDocumentEdits.h"
#include "registries/forms/ClientMainAddressEdits.h"
#include "registries/forms/ClientTaxEdits.h"
#include "registries/forms/PartyEdits.h"
#include "registries/forms/PartyFormWiring.h"
#include "registries/forms/TfrmMsgAlteraEndereco.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "registries/ClientRules.h"
#include "registries/ClientSaveService.h"
#include "registries/RegistryQueries.h"
#include "registries/forms/ClientContactsPanel.h"
#include "registries/forms/ClientHistoryPanel.h"
#include "ui/ExitCheckScope.h"
#include "ui/SearchPresets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadClient.h"
#include "ui_TfrmCadClientCobranca.h"
#include "ui_TfrmCadClientComercial.h"
#include "ui_TfrmCadClientOutras.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

TfrmCadClient::TfrmCadClient(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadClient"), parent),
      ui_(std::make_unique<Ui::TfrmCadClientPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Clientes"));
    resize(720, 820);
    PaCoPadrao->setTabText(0, QStringLiteral("Clientes"));
    // The tabs stand in the order of these calls. validar opens the main page by index 0, so that
    // page has to stay first.
    outras_ = novaAba<Ui::TfrmCadClientOutras>(PaCoPadrao, TabSheet2, "TabSheet2",
                                               QString::fromUtf8("Outras Informações"));
    cobranca_ =
        novaAba<Ui::TfrmCadClientCobranca>(PaCoPadrao, TabSheet3, "TabSheet3", QString::fromUtf8("Cobrança"));
    comercial_ =
        novaAba<Ui::TfrmCadClientComercial>(PaCoPadrao, TabSheet5, "TabSheet5", QStringLiteral("Comercial"));
    TabSheet4 = new QWidget(PaCoPadrao);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* notas = new QTabWidget(TabSheet4);
    MeObs = new QPlainTextEdit(notas);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    notas->addTab(MeObs, QStringLiteral("BLOCO DE NOTAS"));
    (new QVBoxLayout(TabSheet4))->addWidget(notas);
    PaCoPadrao->addTab(TabSheet4, QString::fromUtf8("Observações"));

    // The order is part of the data: validar stores the item index plus one in CL_TIPO and treats
    // index 1, Física, as a person.
    ui_->dbcbTipo->addItems(
        {QString::fromUtf8("Jurídica"), QString::fromUtf8("Física"), QStringLiteral("Outras")});
    // statusDoItem and itemDoStatus translate between the item index and CL_STATUS, so a change of
    // order here has to be made there too.
    ui_->DBCoBoSituacao->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo"),
                                   QString::fromUtf8("Não Faturar"), QStringLiteral("Analise")});
    ui_->DBCoBoCL_EST->setEditable(true);
    ui_->DBCoBoCL_EST->addItems(siglasEstados());
    outras_->DBCoBoCL_CONTRIBUINTEICMS->addItems({QString(), QStringLiteral("SIM"), QStringLiteral("NAO")});
    ui_->DBEdCL_ENDERECO->setMaxLength(45);
    for (QLineEdit* data : {ui_->DBEdCL_DATACAD, ui_->DBEdCL_DATAANI}) {
        // With this mask QLineEdit gives \"//\" as the text of an unfilled date, not an empty
        // string.
        data->setInputMask(QStringLiteral("99/99/9999;_"));
        // Leaving the edit converts without a message; validar runs the same conversion again and
        // then warns.
        connect(data, &QLineEdit::editingFinished, this, [this] { converterDatas(false); });
    }
    for (QLineEdit* e : {ui_->DBEdCL_RAZAO, ui_->DBEdRAZAOCPL, ui_->DBEdCL_FANTASIA, ui_->DBEdCL_ENDERECO,
                         ui_->DBEdCL_BAIRRO, ui_->DBEdCL_CIDADE, ui_->DBEdCL_PAIS})
        ui::setUpperCase(e);

    QuClientes = ClientSaveService::criarQuClientes(this);
    // Needs QuClientes, whose stateChanged it connects, and the notes tab widget, to which it adds
    // the history.
    montarContatosEHistorico(notas);
    // The pairs at the end name the column for edits whose own name does not give it: DBEdCNPJ
    // goes to CL_CNPJ and EdVe_Registro1 to VE_REGISTRO.
    ligarCampos(QuClientes, {TaShPadrao, TabSheet2, TabSheet3, TabSheet5},
                ClientSaveService::colunasCliente(),
                {{QStringLiteral("DBEdCNPJ"), QStringLiteral("CL_CNPJ")},
                 {QStringLiteral("DBEdCL_EMAIL"), QStringLiteral("CL_EMAIL_NEW")},
                 {QStringLiteral("DBEdCL_BANCO"), QStringLiteral("BC_CODIGO")},
                 {QStringLiteral("EdVe_Registro1"), QStringLiteral("VE_REGISTRO")},
                 {QStringLiteral("EdVe_Registro2"), QStringLiteral("VE_REGISTRO2")},
                 {QStringLiteral("EdVe_Registro3"), QStringLiteral("VE_REGISTRO3")},
                 {QStringLiteral("EdVe_Registro4"), QStringLiteral("VE_REGISTRO4")}});
    ui_->DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    new db::FieldBinder(QuClientes, QStringLiteral("CL_URL"), ui_->DBEdit1);
    // The postal code and the document read through their masks while the
    // clerk browses as while typing; both are stored as digits.
    QuClientes->setEditMask(QStringLiteral("CL_CEP"), QString::fromLatin1(mascaras::kCep));
    mascaraDoDocumento(true);

    connect(ui_->dbcbTipo, &QComboBox::currentIndexChanged, this, &TfrmCadClient::dbcbTipoChange);
    connect(ui_->DBEdCL_REDUZIDO, &QLineEdit::editingFinished, this, &TfrmCadClient::DBEdCL_REDUZIDOExit);
    connect(QuClientes, &db::DataSet::scrolled, this, &TfrmCadClient::atualizarRotulos);
    // The links receive a function, not the key itself, so each use reads the client in hand at
    // that moment.
    new ClientAddressLinks(
        QuClientes, comercial_->edtEndCobr, comercial_->edtEndEntr, comercial_->edtEndFat,
        [this] { return chaveEmMaos_; }, this);
    new ClientMainAddressEdits(*this, QuClientes, BtnCancelar);
    // No pointer is kept to this helper or to ClientDocumentEdits. The save finds both with
    // findChild, so they have to remain children of the form.
    new ClientAccountEdits(*this, QuClientes);
    new ClientDocumentEdits(*this, QuClientes, BtnCancelar, BtnSair, [this](int aba) {
        PaCoPadrao->setCurrentIndex(aba);
        return PaCoPadrao->currentWidget();
    });

    montarComercialECobranca();
    fiscais = new ClientTaxEdits(*this, QuClientes);

    setConfirmacaoExcluir(QStringLiteral("Deseja excluir o registro ?"));
    setLegendaExcluir(QString::fromUtf8("Atenção"));
    // Short codes are proposed and tested for duplicates under this company, which need not be the
    // current one in CECODEMP.
    setEmpresaRegistro(ui::empresaDoCadastro(configuracaoEmpresa().EM_CLIENTECOD));
    // No edit is given for the key: it comes from proporChave and is not typed.
    setChave(Chave::Gerada, nullptr, QStringLiteral("CFCODIGO"));
    setPrimeiroCampo(ui_->DBEdCL_REDUZIDO);
    setDataSet(QuClientes);
    setVerLog(QStringLiteral("CL_REDUZIDO"), QStringLiteral("Reduzido"));
    // Comes last because opening the dataset may send signals to slots that use the panels and
    // helpers created above.
    abrirVazio();
}

// Defined here, where the generated Ui classes are complete and unique_ptr can delete them.
TfrmCadClient::~TfrmCadClient() = default;

QVariant TfrmCadClient::proporChave()
{
    // Drawn now, not at the save: a cancelled client still uses up its key.
    chaveEmMaos_ = ClientSaveService::novaChave();
    // Marks a client not yet saved. antesDoPost passes the mark on to the save, and
    // atualizarRotulos clears it once the form shows a record again.
    enderecosPendentes_ = true;
    return chaveEmMaos_;
}

// Fills the defaults of a client being inserted. It relies on proporChave having run, because the
// contacts and the history are loaded for chaveEmMaos_.
void TfrmCadClient::novoRegistro()
{
    const QString empresa = configuracaoEmpresa().CECODEMP;
    auto valor = [this](const char* c, const QVariant& v) {
        QuClientes->setValue(QString::fromLatin1(c), v);
    };
    valor("CL_STATUS", QStringLiteral("A"));
    valor("CL_PAIS", QStringLiteral("BRA"));
    valor("CL_DATACAD", QDateTime::currentDateTime());
    for (const char* c : {"CL_DESCONTAR_IRRF", "CL_DESCONTAR_INSS", "CL_DESTACAR_ISS",
                          "CL_DESCONTAR_CONTSOCIAL", "CL_IPIPRIMVENCTO", "CL_SOIPIPRIMVENCTO"})
        valor(c, QStringLiteral("N"));
    valor("CL_CONTRATO", QStringLiteral("S"));
    valor("CL_DETALHARFATURA", QStringLiteral("S"));
    valor("CL_EST", QStringLiteral("SP"));
    // Seven columns, CL_DIAENTREGA1 to CL_DIAENTREGA7, start as \"0\".
    for (int i = 1; i <= 7; ++i)
        QuClientes->setValue(QStringLiteral("CL_DIAENTREGA%1").arg(i), QStringLiteral("0"));
    valor("CL_PRINT_OBS_PED", QStringLiteral("0"));
    valor("CL_PRINT_OBS_NOTA", QStringLiteral("0"));
    // With automatic numbering the short code stays empty and its edit disabled; validar later
    // derives the code from the document.
    const bool automatico = ClientSaveService::numeracaoAutomatica(empresa);
    // Numbered over the whole client registry, which other companies may share.
    if (!automatico) {
        const QString reduzido = ClientSaveService::proximoReduzido(empresaRegistro());
        // Past the highest code none is proposed: the user types a free one.
        if (reduzido.isEmpty())
            MessageService::warning(legenda(), ClientRules::mensagemSemReduzidoLivre());
        else
            valor("CL_REDUZIDO", reduzido);
    }
    ui_->DBEdCL_REDUZIDO->setEnabled(!automatico);
    // The two combos and the notes are read and written by hand, so without this they would still
    // show the previous client.
    ui_->dbcbTipo->setCurrentIndex(0);
    ui_->DBCoBoSituacao->setCurrentIndex(0);
    MeObs->clear();
    mostrarContatosEHistorico(chaveEmMaos_);
}

void TfrmCadClient::dbcbTipoChange()
{
    const bool cnpj = ClientRules::usaCnpj(ui_->dbcbTipo->currentIndex());
    ui_->lbDBEdCNPJ->setText(cnpj ? QStringLiteral("C.N.P.J.") : QStringLiteral("C.P.F."));
    // While browsing just the label changes here; atualizarRotulos sets the mask from the stored
    // kind.
    if (QuClientes->isEditing())
        mascaraDoDocumento(cnpj);
}

void TfrmCadClient::mascaraDoDocumento(bool cnpj)
{
    // A new mask shows the field again, so it is set only when it changes.
    const QString mascara = QString::fromLatin1(cnpj ? mascaras::kCnpj : mascaras::kCpf);
    if (QuClientes->editMask(QStringLiteral("CL_CNPJ")) != mascara)
        QuClientes->setEditMask(QStringLiteral("CL_CNPJ"), mascara);
}

void TfrmCadClient::DBEdCL_REDUZIDOExit()
{
    // The warning below takes the focus from the edit, which can fire editingFinished again. The
    // scope detects that nested call and stops a second message.
    const ui::ExitCheckScope scope;
    if (scope.nested() || !QuClientes->isEditing() || !ui_->DBEdCL_REDUZIDO->isEnabled())
        return;
    QString mensagem;
    const auto codigo = ClientRules::normalizarReduzido(ui_->DBEdCL_REDUZIDO->text(), &mensagem);
    if (!codigo) {
        MessageService::warning(legenda(), mensagem);
        ui_->DBEdCL_REDUZIDO->setFocus();
        return;
    }
    // The normalised code replaces the typed one, so the later duplicate test compares the form
    // that is stored.
    QuClientes->setValue(QStringLiteral("CL_REDUZIDO"), *codigo);
}

// The date edits hold typed text until they are left: it becomes a date,
// and text that is no date is refused (with its message when `avisar`).
bool TfrmCadClient::converterDatas(bool avisar)
{
    // Outside an edit there is no typed text to convert, and that counts as success.
    if (!QuClientes->isEditing())
        return true;
    for (const auto& [coluna, edit] : {std::pair{QStringLiteral("CL_DATACAD"), ui_->DBEdCL_DATACAD},
                                       std::pair{QStringLiteral("CL_DATAANI"), ui_->DBEdCL_DATAANI}}) {
        const QVariant v = QuClientes->value(coluna);
        // A value that is already a date, or null, is skipped, so the conversion can run again at
        // the save without harm.
        if (v.typeId() != QMetaType::QString)
            continue;
        QDateTime data;
        if (!ClientRules::dataDigitada(v.toString(), &data)) {
            if (avisar) {
                MessageService::warning(legenda(), QString::fromUtf8("Data inválida."));
                mostrarPaginaDe(edit);
            }
            // Stops at the first bad date and leaves its text in the dataset. After a silent
            // refusal validar therefore meets it again and shows the message.
            return false;
        }
        // Text that is accepted but holds no date is stored as null.
        QuClientes->setValue(coluna, data.isNull() ? QVariant() : QVariant(data));
    }
    return true;
}

// Runs the checks from the dates to the postal code and stops at the first refusal. Apart from the
// date conversion, its own writes to the dataset come after all of them, so a refused save does
// not leave those columns half changed.
bool TfrmCadClient::validar()
{
    if (!converterDatas(true))
        return false;
    const int tipo = ui_->dbcbTipo->currentIndex();
    // The rules receive a copy of the columns, in which the document is put as bare digits under
    // the column that fits its kind.
    QVariantMap cliente;
    for (const QString& c : ClientSaveService::colunasCliente())
        cliente.insert(c, QuClientes->value(c));
    // One edit holds either document; it is bound to CL_CNPJ and shows the
    // CPF of a person.
    const QString documento = SomenteNumeros(ui_->DBEdCNPJ->text()).trimmed();
    cliente.insert(ClientRules::usaCnpj(tipo) ? QStringLiteral("CL_CNPJ") : QStringLiteral("CL_CPF"),
                   documento);
    const QString empresa = configuracaoEmpresa().CECODEMP;
    const bool automatico = ClientSaveService::numeracaoAutomatica(empresa);
    QString reduzido = ui_->DBEdCL_REDUZIDO->text();
    // Without a document there is nothing to derive the code from, so the text of the edit goes to
    // the check as it is.
    if (automatico && !documento.trimmed().isEmpty())
        reduzido = ClientRules::reduzidoNaGravacao(tipo, documento);
    // The result names the field to correct, and Nenhum means accepted. The tab is opened before
    // the focus is set, because a field on a hidden page cannot show it.
    switch (ClientRules::conferirGravacao(tipo, reduzido, cliente)) {
    case ClientRules::Foco::Documento:
        PaCoPadrao->setCurrentIndex(0);
        ui_->DBEdCNPJ->setFocus();
        return false;
    case ClientRules::Foco::Estado:
        PaCoPadrao->setCurrentIndex(0);
        ui_->DBCoBoCL_EST->setFocus();
        return false;
    case ClientRules::Foco::Inscricao:
        PaCoPadrao->setCurrentWidget(TabSheet2);
        outras_->DBEdCL_INSC->setFocus();
        return false;
    case ClientRules::Foco::Nenhum:
        break;
    }
    // A refused document stops the save, wherever the save was asked from.
    if (!findChild<ClientDocumentEdits*>()->conferirNaGravacao())
        return false;
    // conferir returns the refused edit, or null when all is well. Billing is checked only after
    // the tax fields have passed.
    QLineEdit* recusado = fiscais->conferir();
    if (!recusado)
        recusado = cobranca->conferir();
    if (recusado) {
        mostrarPaginaDe(recusado);
        return false;
    }
    const bool novo = QuClientes->state() == db::DataSet::State::Insert;
    // A code derived automatically is not in the dataset yet, so it is tested from the local
    // variable.
    const QString reduzidoFinal =
        automatico ? reduzido : QuClientes->value(QStringLiteral("CL_REDUZIDO")).toString();
    // An existing client passes its own key, so its own code does not count as a duplicate. A new
    // one passes 0.
    if (ClientSaveService::reduzidoEmUso(empresaRegistro(), reduzidoFinal,
                                         novo ? 0 : QuClientes->value(QStringLiteral("CFCODIGO")).toInt())) {
        MessageService::error(legenda(), QString::fromUtf8("Código já cadastrado."));
        PaCoPadrao->setCurrentIndex(0);
        // The edit is disabled under automatic numbering, and then there is no field to send the
        // user to.
        if (ui_->DBEdCL_REDUZIDO->isEnabled())
            ui_->DBEdCL_REDUZIDO->setFocus();
        return false;
    }
    // A blank postal code is questioned, not refused, and Yes is the preselected answer. Just the
    // digits are looked at, since mask characters alone would make the text look filled.
    if (SomenteNumeros(ui_->DBEdCL_CEP->text()).trimmed().isEmpty() &&
        MessageService::question(legenda(), QStringLiteral("O campo cep está em branco deseja continuar?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::Yes) != MessageButton::Yes)
        return false;
    if (automatico)
        QuClientes->setValue(QStringLiteral("CL_REDUZIDO"), reduzido);
    // The shared edit writes to CL_CNPJ, so a CPF has to be moved to its own column and CL_CNPJ
    // cleared before the record is posted.
    if (!ClientRules::usaCnpj(tipo)) {
        QuClientes->setValue(QStringLiteral("CL_CPF"), documento);
        QuClientes->setValue(QStringLiteral("CL_CNPJ"), QVariant());
    }
    // A person with no home telephone gets the main one: CL_TEL1 is copied to CL_TELRES1, and a
    // number already there is kept.
    if (tipo == 1 && QuClientes->value(QStringLiteral("CL_TELRES1")).toString().trimmed().isEmpty())
        QuClientes->setValue(QStringLiteral("CL_TELRES1"), QuClientes->value(QStringLiteral("CL_TEL1")));
    const QString status = ClientRules::statusDoItem(ui_->DBCoBoSituacao->currentIndex());
    // An empty result means the chosen item maps to no status, and the stored one stays.
    if (!status.isEmpty())
        QuClientes->setValue(QStringLiteral("CL_STATUS"), status);
    // Item 0 is stored as \"1\", item 1 as \"2\" and item 2 as \"3\"; itemDoTipo turns the stored
    // value back into an item.
    QuClientes->setValue(QStringLiteral("CL_TIPO"), QString::number(tipo + 1));
    return true;
}

// Gathers the client's columns, notes, contacts and carriers into one structure and saves the
// related data before the client row itself is posted.
void TfrmCadClient::antesDoPost(db::Transaction&)
{
    ClienteGravacao g;
    const bool novo = QuClientes->state() == db::DataSet::State::Insert;
    // An insert uses the key drawn by proporChave, since CFCODIGO is written to the row further
    // down; an existing client uses the key in its row.
    g.chave = novo ? chaveEmMaos_ : QuClientes->value(QStringLiteral("CFCODIGO")).toInt();
    g.empresaCadastro = empresaRegistro();
    g.empresaAtual = configuracaoEmpresa().CECODEMP;
    g.enderecosPendentes = novo && enderecosPendentes_;
    for (const QString& c : ClientSaveService::colunasCliente())
        g.cliente.insert(c, QuClientes->value(c));
    // Empty text has to give an empty list, because splitting an empty string would yield one
    // blank line.
    g.notas = MeObs->toPlainText().isEmpty() ? QStringList() : MeObs->toPlainText().split(QLatin1Char('\n'));
    g.contatos = PaContatos->linhasParaGravar();
    // The save rewrites the links with those of the carrier grid.
    g.transportadoras = comercial->chavesTransportadoras();
    // Has to run before the keys are copied back below, as they are read from g.cliente after this
    // call.
    ClientSaveService::gravarSatelitesNovo(g);
    // The account edits are taken now, with the client's key in hand; aposGravar of the same
    // helper completes them after the commit.
    findChild<ClientAccountEdits*>()->capturar(g.chave);
    if (!novo)  // the chosen kinds are written inside this save
        TfrmMsgAlteraEndereco::ConferirEnderecos(this, g.chave, g.cliente);
    if (novo) {
        // The new client's own key and the keys of its related records go into the row, so the
        // post that follows stores them.
        for (const char* c : {"CFCODIGO", "CECODEMP", "CB_REGISTRO", "CG_REGISTRO", "CF_REGISTRO"})
            QuClientes->setValue(QString::fromLatin1(c), g.cliente.value(QString::fromLatin1(c)));
    }
}

bool TfrmCadClient::podeExcluir()
{
    const int chave = QuClientes->value(QStringLiteral("CFCODIGO")).toInt();
    // The call returns the name of a table with entries for this client; an empty name means the
    // client may be deleted.
    if (ClientSaveService::tabelaComLancamentos(chave).isEmpty())
        return true;
    MessageService::information(
        QStringLiteral("KVMARLO"),
        QString::fromUtf8("Existem lançamentos relacionados com esse cliente.\r\n Exclusão não permitida."));
    return false;
}

void TfrmCadClient::mostrarFalhaGravar(bool inclusao, const QString& erro)
{
    // A failed insert also shows the error text. A failed change gives just the general sentence,
    // and erro is not used.
    if (inclusao)
        MessageService::error(
            legenda(), QString::fromUtf8("Não foi possível Gravar este registro no momento.\r") + erro);
    else
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível alterar este registro no momento."));
}

void TfrmCadClient::mostrarPaginaDe(QWidget* campo)
{
    // Looks for the tab that contains the field at any depth, so fields inside group boxes are
    // found too. If no tab contains it, the current one stays and the field just gets the focus.
    for (int i = 0; i < PaCoPadrao->count(); ++i)
        if (PaCoPadrao->widget(i)->isAncestorOf(campo)) {
            PaCoPadrao->setCurrentIndex(i);
            break;
        }
    campo->setFocus();
}

void TfrmCadClient::aposGravar(bool)
{
    // Outside the committed transaction: each reports its own failure.
    findChild<ClientAccountEdits*>()->aposGravar();
}

QVariant TfrmCadClient::pesquisar()
{
    // The client preset: its grid titles the columns and offers the clients
    // of the companies the user may use.
    QString codigo, registro;
    ui::PesquisaCliente(QString(), codigo, registro);
    bool ok = false;
    const int chave = registro.trimmed().toInt(&ok);
    // Text that is no number, including an empty one, counts as nothing chosen and gives the empty
    // key.
    return ok ? QVariant(chave) : chaveVazia();
}

void TfrmCadClient::atualizarRotulos()
{
    // During an edit a refresh would overwrite the combos, the document and the notes the user is
    // changing.
    if (QuClientes->isEditing())
        return;
    const bool temRegistro = QuClientes->isOpen() && !QuClientes->isEmpty();
    // Zero means no client: the notes are then cleared and no contacts are loaded.
    chaveEmMaos_ = temRegistro ? QuClientes->value(QStringLiteral("CFCODIGO")).toInt() : 0;
    enderecosPendentes_ = false;
    const QString tipo = temRegistro ? QuClientes->value(QStringLiteral("CL_TIPO")).toString() : QString();
    ui_->dbcbTipo->setCurrentIndex(ClientRules::itemDoTipo(tipo));
    ui_->DBCoBoSituacao->setCurrentIndex(
        temRegistro ? ClientRules::itemDoStatus(QuClientes->value(QStringLiteral("CL_STATUS")).toString())
                    : -1);
    // With no client the document edit gets the CNPJ mask.
    mascaraDoDocumento(!temRegistro || ClientRules::usaCnpj(ClientRules::itemDoTipo(tipo)));
    // Comes after the mask, because a new mask shows the bound CL_CNPJ again and would wipe out
    // the CPF placed here by hand.
    if (temRegistro && !ClientRules::usaCnpj(ClientRules::itemDoTipo(tipo)))
        ui_->DBEdCNPJ->setText(QuClientes->value(QStringLiteral("CL_CPF")).toString());
    // novoRegistro enables it again for a new client when numbering is not automatic.
    ui_->DBEdCL_REDUZIDO->setEnabled(false);
    MeObs->setPlainText(chaveEmMaos_ ? ClientSaveService::notas(chaveEmMaos_).join(QLatin1Char('\n'))
                                     : QString());
    mostrarContatosEHistorico(chaveEmMaos_);
    // Called by hand because setCurrentIndex sends no signal when the index stays the same, and
    // the label has to match in that case too.
    dbcbTipoChange();
}

void TfrmCadClient::montarContatosEHistorico(QTabWidget* notas)
{
    PaContatos = new ClientContactsPanel(TaShPadrao);
    // Row 22 of the designer's grid, across four columns; the page layout has to leave that row
    // free.
    ui_->gradePagina->addWidget(PaContatos, 22, 0, 1, 4);
    TabHistoricos = new ClientHistoryPanel(notas);
    notas->addTab(TabHistoricos, QString::fromUtf8("HISTÓRICOS"));
    // The two panels do not follow the dataset by themselves, so each change of state passes the
    // editing flag on to them.
    connect(QuClientes, &db::DataSet::stateChanged, this, [this] {
        const bool editando = QuClientes->isEditing();
        PaContatos->setEditando(editando);
        TabHistoricos->setEditando(editando);
    });
    // Choosing a client in the history moves the whole form to that client, with failures handled
    // by runFromUi.
    connect(TabHistoricos, &ClientHistoryPanel::clienteEscolhido, this,
            [this](int cliente) { db::runFromUi([&] { LocalizarRegistro(cliente); }); });
    connect(PaContatos, &ClientContactsPanel::proximaPagina, this,
            [this] { PaCoPadrao->setCurrentWidget(TabSheet2); });
}

// Contacts follow the shown client (none for 0); the history keeps the last
// client's notes when the form is emptied, as after a save.
void TfrmCadClient::mostrarContatosEHistorico(int chave)
{
    // The contacts panel is given the key before it loads, so that rows added for a new client
    // have one to belong to.
    PaContatos->setChaveNova(chave);
    PaContatos->carregar(chave);
    TabHistoricos->carregar(chave);
}

// The "Comercial" and "Cobrança" tabs and the consultations; built after the
// field editors, since the seller slots show codes, not the stored keys.
void TfrmCadClient::montarComercialECobranca()
{
    // A function and not a value, because the helpers outlive the client that is shown while they
    // are being built.
    auto chave = [this] { return chaveEmMaos_; };
    comercial = new ClientCommercialEdits(*this, QuClientes, BtnCancelar, BtnSair, chave);
    // Billing also gets a way to bring its own tab to the front, so it needs no knowledge of the
    // tab widget.
    cobranca =
        new ClientBillingEdits(*this, QuClientes, chave, [this] { PaCoPadrao->setCurrentWidget(TabSheet3); });
    consultas = new ClientConsultationButtons(*this, QuClientes, sbVerLog);
    // A page that has not been shown may not have its final size yet, so the service columns are
    // fitted each time the billing tab comes to the front.
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, [this] {
        if (PaCoPadrao->currentWidget() == TabSheet3)
            cobranca->ajustarColunasServicos();
    });
}

}  // namespace kv::registries
