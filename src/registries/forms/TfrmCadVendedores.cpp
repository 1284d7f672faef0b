/*
 * Maintains the sellers of one company, with a commission area that depends on the current user.
 * Most edits are bound to fields of QuVendedores, but the linked user, the radio buttons, the
 * signature and the notes are carried by hand. The signature waits in assinatura_ and the notes in
 * MeObs until antesDoPost writes them, or aposInserir for the notes of a new seller.
 * LocalizarRegistro works out comissao_ before the row is loaded; aplicarComissao and
 * aplicarBotoes then apply it. Locating key 0 empties the form, both before a new seller and after
 * a deletion.
 */
#include "registries/forms/TfrmCadVendedores.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "registries/PartyDocumentChecks.h"
#include "registries/SellerDataSet.h"
#include "registries/forms/PartyEdits.h"
#include "registries/forms/RegistryLink.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TfrmCadVendedores.h"
#include "users/TConfigModulos.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QIntValidator>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

const char* const kAssinaturaGrande = "O tamanho da Assinatura é maior que 50Kb.";

// The bytes a picture file is stored as: a JPEG as it stands, any other
// picture converted to JPEG (as itself when it does not convert).
QByteArray bytesDaAssinatura(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bruto = f.readAll();
    // FF D8 are the two bytes a JPEG starts with. Such a file is kept byte for byte, which avoids
    // the loss of a second compression.
    if (bruto.startsWith("\xFF\xD8"))
        return bruto;
    QImage imagem;
    // A file that Qt cannot decode gives empty bytes, as one that cannot be opened does.
    if (!imagem.loadFromData(bruto))
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    return imagem.save(&buffer, "JPG") ? jpeg : bruto;
}

}  // namespace

TfrmCadVendedores::TfrmCadVendedores(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadVendedores"), parent),
      ui_(std::make_unique<Ui::TfrmCadVendedoresPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Vendedores"));
    PaCoPadrao->setTabText(0, QStringLiteral("Vendedores"));
    // The notes page is built here and MeObs has no field binder: its text is loaded in
    // LocalizarRegistro and saved through SellerRules.
    auto* paginaObs = new QWidget(PaCoPadrao);
    paginaObs->setObjectName(QStringLiteral("TaShObservacoes"));
    auto* layObs = new QVBoxLayout(paginaObs);
    MeObs = new QPlainTextEdit(paginaObs);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    layObs->addWidget(MeObs);
    PaCoPadrao->addTab(paginaObs, QString::fromUtf8("Observações"));

    ui_->DBEdVE_CODIGO->setValidator(new QIntValidator(0, 999999999, ui_->DBEdVE_CODIGO));
    for (QLineEdit* e : {ui_->EdUsuario, ui_->EdGerencia})
        soDigitos(e);
    semLetras(ui_->DBEdVE_NUMERO);
    // Up to three digits, then optionally a comma or point with up to two decimals: "100,00" and
    // "7.5" can be typed, "1000" and "5,125" cannot.
    ui_->DBEdVE_COMISSAO->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}([.,][0-9]{0,2})?")), ui_->DBEdVE_COMISSAO));
    soLetras(ui_->DBEdMASCARACOMISSAO, 5);
    preencherEstados(ui_->DBCoBoVE_UF);

    auto* q = new SellerDataSet(this);
    QuVendedores = q;
    // Documents, postal code and phone are typed through their masks and
    // stored as digits.
    q->setEditMask(QStringLiteral("VE_CNPJ"), QString::fromLatin1(mascaras::kCnpj));
    q->setEditMask(QStringLiteral("VE_CPF"), QString::fromLatin1(mascaras::kCpf));
    q->setEditMask(QStringLiteral("VE_CEP"), QString::fromLatin1(mascaras::kCep));
    q->setEditMask(QStringLiteral("VE_FONE"), QString::fromLatin1(mascaras::kTelefone));
    auto ligar = [this](const char* campo, auto* w) {
        return new db::FieldBinder(QuVendedores, QString::fromLatin1(campo), w);
    };
    ligar("VE_CODIGO", ui_->DBEdVE_CODIGO);
    ligar("VE_DESCRICAO", ui_->DBEdVE_DESCRICAO);
    ligar("VE_CNPJ", ui_->DBEdVE_CNPJ)->setShownText(&cnpjMostrado);
    mascaraAoDigitar(ui_->DBEdVE_CNPJ, q, QStringLiteral("VE_CNPJ"), QStringLiteral("!999999999999999;0;_"));
    ligar("VE_CPF", ui_->DBEdVE_CPF);
    ligar("VE_RG", ui_->DBEdVE_RG);
    ligar("VE_INSC", ui_->DBEdVE_INSC);
    ligar("VE_ENDERECO", ui_->DBEdVE_ENDERECO);
    ligar("VE_NUMERO", ui_->DBEdVE_NUMERO);
    ligar("VE_COMPLEMENTO", ui_->DBEdVE_COMPLEMENTO);
    ligar("VE_BAIRRO", ui_->DBEdVE_BAIRRO);
    ligar("VE_CIDADE", ui_->DBEdVE_CIDADE);
    ligar("VE_UF", ui_->DBCoBoVE_UF);
    ligar("VE_CEP", ui_->DBEdVE_CEP);
    ligar("VE_FONE", ui_->DBEdVE_FONE);
    ligar("VE_EMAIL", ui_->DBEdVE_EMAIL);
    ligar("VE_DEPARTAMENTO", ui_->DBEdVE_DEPARTAMENTO);
    ligar("VE_COMISSAO", ui_->DBEdVE_COMISSAO);
    ligar("MASCARACOMISSAO", ui_->DBEdMASCARACOMISSAO);
    ligar("VE_APROVAPEDIDO", ui_->DBChAprovaPedido);
    // The classification has no binder, so a click writes it. Qt emits clicked for the user's
    // action and not for setChecked, so showing a row in atualizarRotulos does not write to it.
    connect(ui_->RbInterno, &QRadioButton::clicked, this, [this] {
        if (QuVendedores->isEditing())
            QuVendedores->setValue(QStringLiteral("VE_CLASSIFICACAO"), QStringLiteral("I"));
    });
    connect(ui_->RbExterno, &QRadioButton::clicked, this, [this] {
        if (QuVendedores->isEditing())
            QuVendedores->setValue(QStringLiteral("VE_CLASSIFICACAO"), QStringLiteral("E"));
    });

    // The manager is looked up in the seller table itself, within the same company. The link is
    // given both the code column and the key column VE_registro.
    LinkTable vendedores;
    vendedores.tabela = QStringLiteral("Vendedores");
    vendedores.campoCodigo = QStringLiteral("VE_Codigo");
    vendedores.campoChave = QStringLiteral("VE_registro");
    vendedores.campoDescricao = QStringLiteral("VE_Descricao");
    vendedores.campoEmpresa = QStringLiteral("CECODEMP");
    vendedores.empresa = empresa();
    vendedores.codigoNumerico = true;
    gerencia_ = new RegistryLink(QuVendedores, QStringLiteral("VE_GERENCIA"), ui_->EdGerencia,
                                 ui_->LbGerencia, ui_->SbGerencia, this);
    gerencia_->tabela = vendedores;
    gerencia_->pesquisa = [] {
        QString codigo, registro;
        ui::PesquisaVendedor(QStringLiteral("TfrmCadVendedores"), codigo, registro);
        return codigo;
    };
    registrarPesquisaF2(ui_->EdGerencia, [this] { gerencia_->pesquisar(); });

    // The search puts the user's registro into the edit as if it had been typed. setText does not
    // emit editingFinished, so EdUsuarioExit is called here to check the user and write the field.
    // A search that returns no registro changes nothing.
    auto pesquisarUsuario = [this] {
        QString codigo, registro;
        ui::PesquisaUsuario(QString(), codigo, registro);
        if (!registro.trimmed().isEmpty()) {
            ui_->EdUsuario->setText(registro.trimmed());
            EdUsuarioExit();
        }
    };
    connect(ui_->SbUsuario, &QToolButton::clicked, this, pesquisarUsuario);
    registrarPesquisaF2(ui_->EdUsuario, pesquisarUsuario);
    connect(ui_->EdUsuario, &QLineEdit::editingFinished, this, [this] {
        if (QuVendedores->isEditing())
            EdUsuarioExit();
    });
    connect(ui_->DBEdVE_CNPJ, &QLineEdit::editingFinished, this, &TfrmCadVendedores::DBEdVE_CNPJExit);
    connect(ui_->DBEdVE_CPF, &QLineEdit::editingFinished, this, &TfrmCadVendedores::DBEdVE_CPFExit);
    connect(ui_->SbCarregaAssinatura, &QToolButton::clicked, this,
            &TfrmCadVendedores::SbCarregaAssinaturaClick);
    connect(ui_->SbLimpaAssinatura, &QToolButton::clicked, this, &TfrmCadVendedores::SbLimpaAssinaturaClick);
    // The base handler is taken off first, so that a click runs only ExcluirClick, with its
    // refusal rules and its own question.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadVendedores::ExcluirClick);
    // Cancelling puts the commission area back as the form opened.
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        ui_->DBEdVE_COMISSAO->setVisible(true);
        ui_->DBEdMASCARACOMISSAO->setEnabled(true);
        ui_->EdMascaraBox->setVisible(false);
    });

    // Called with the key of the inserted seller and the transaction of the save. The notes need
    // that key, so antesDoPost cannot write them for a new row.
    q->aposInserir = [this](int chave, db::Transaction& t) {
        SellerRules::gravarObservacoes(t, chave, MeObs->toPlainText().split(QLatin1Char('\n')));
    };

    // The two facts about the user, once; a failure leaves the most
    // restricted view.
    try {
        // Both facts are reset together on failure: if the second query throws, the answer of the
        // first is dropped too, and the view is not left half decided.
        administrador_ = SellerRules::administraVendedores(usuario());
        irrestrito_ = !SellerRules::vinculadoAVendedores(usuario());
    } catch (const std::exception&) {
        administrador_ = irrestrito_ = false;
    }

    setEmpresaRegistro(empresa());
    setChave(Chave::Inteira, ui_->DBEdVE_CODIGO, QStringLiteral("VE_CODIGO"));
    setPrimeiroCampo(ui_->DBEdVE_DESCRICAO);
    setDataSet(QuVendedores);
    setVerLog(QStringLiteral("VE_CODIGO"), QString::fromUtf8("Código"));
    // Qt runs slots in the order they were connected. Connecting after setDataSet lets
    // aplicarBotoes have the last word over slots connected there.
    connect(QuVendedores, &db::DataSet::stateChanged, this, &TfrmCadVendedores::aplicarBotoes);
    abrirVazio();
}

TfrmCadVendedores::~TfrmCadVendedores()
{
    // The base closes the data set after this part is gone: nothing of
    // this part may hear it.
    disconnect(QuVendedores, nullptr, this, nullptr);
}

int TfrmCadVendedores::usuario() const
{
    return users::configModulos().Usuario.get();
}

// Key 0 stands for the empty form and takes the rules of a new row; any other key takes those of a
// stored seller. Notes and manager are cleared first so that nothing of the previous seller stays
// when the new key finds no row.
void TfrmCadVendedores::LocalizarRegistro(const QVariant& chave)
{
    MeObs->clear();
    gerencia_->limpar();
    const int registro = chave.toInt();
    // The optional carries two things: whether a link between this user and the seller exists,
    // which aposLocalizar needs, and its text, which goes to EdMascaraBox.
    std::optional<QString> vinculo;
    if (registro != 0)
        vinculo = SellerRules::vinculo(empresa(), registro, usuario());
    comissao_ = registro == 0 ? SellerRules::aposIncluir(administrador_, irrestrito_, direitos().Editar,
                                                         direitos().Excluir)
                              : SellerRules::aposLocalizar(administrador_, irrestrito_, vinculo.has_value(),
                                                           direitos().Editar, direitos().Excluir);
    // This has to be set before the base loads the row, so that the load already follows what the
    // user's rules allow for the rate.
    QuVendedores->setComissaoCarregada(comissao_.carregarTaxa);
    TKvRegistryForm::LocalizarRegistro(chave);
    if (QuVendedores->isEmpty()) {
        ui_->EdUsuario->clear();
        ui_->LbUsuario->clear();
        aplicarComissao(comissao_, QString());
        return;
    }
    MeObs->setPlainText(SellerRules::observacoes(registro).join(QLatin1Char('\n')));
    aplicarComissao(comissao_, vinculo.value_or(QString()));
    // A stored seller with a blank commission mask gets the default one at once, without the user
    // pressing Edit. The brief edit changes the state of the data set, so the button rules are
    // applied again below.
    if (QuVendedores->value(QStringLiteral("MASCARACOMISSAO")).toString().trimmed().isEmpty()) {
        QuVendedores->edit();
        QuVendedores->setValue(QStringLiteral("MASCARACOMISSAO"), SellerRules::mascaraPadrao(QVariant()));
        QuVendedores->post();
    }
    aplicarBotoes();
}

// The rate with its approval box and EdMascaraBox exclude each other: when the rate is hidden, the
// text in mascaraBox is shown instead. An insert passes an empty text, as it has no link yet.
void TfrmCadVendedores::aplicarComissao(const SellerRules::Comissao& c, const QString& mascaraBox)
{
    ui_->DBEdVE_COMISSAO->setVisible(c.comissaoVisivel);
    ui_->DBChAprovaPedido->setVisible(c.comissaoVisivel);
    ui_->DBEdMASCARACOMISSAO->setEnabled(c.mascaraHabilitada);
    ui_->EdMascaraBox->setVisible(!c.comissaoVisivel);
    ui_->EdMascaraBox->setText(mascaraBox);
}

// Narrows the two buttons to what comissao_ allows, but only while a stored row is being shown.
// During an edit, or with no row, their state is left alone.
void TfrmCadVendedores::aplicarBotoes()
{
    if (QuVendedores->isEditing() || !QuVendedores->isOpen() || QuVendedores->isEmpty())
        return;
    TBtnEditar->setEnabled(comissao_.editar);
    TBtnExcluir->setEnabled(comissao_.excluir);
}

// Leaves at once during an edit, because a refresh from the row would overwrite a signature just
// loaded or cleared and a user just typed, which are not all in the data set yet.
void TfrmCadVendedores::atualizarRotulos()
{
    if (QuVendedores->isEditing())
        return;
    gerencia_->mostrar();
    const bool temRegistro = QuVendedores->isOpen() && !QuVendedores->isEmpty();
    const QVariant us = temRegistro ? QuVendedores->value(QStringLiteral("US_REGISTRO")) : QVariant();
    if (us.isNull()) {
        ui_->EdUsuario->clear();
        ui_->LbUsuario->clear();
    } else {
        // With false the stored user is only shown; nothing is written back to the row.
        mostrarUsuario(us, false);
    }
    const QString classe =
        temRegistro ? QuVendedores->value(QStringLiteral("VE_CLASSIFICACAO")).toString() : QString();
    ui_->RbInterno->setAutoExclusive(false);
    ui_->RbExterno->setAutoExclusive(false);
    ui_->RbInterno->setChecked(classe == QLatin1String("I"));
    ui_->RbExterno->setChecked(classe == QLatin1String("E"));
    ui_->RbInterno->setAutoExclusive(true);
    ui_->RbExterno->setAutoExclusive(true);
    assinatura_ =
        temRegistro ? QuVendedores->value(QStringLiteral("VE_ASSINATURA")).toByteArray() : QByteArray();
    mostrarAssinatura();
}

void TfrmCadVendedores::mostrarAssinatura()
{
    // A null pixmap clears the label, so an empty assinatura_ also removes the picture of the
    // seller shown before.
    QPixmap imagem;
    if (!assinatura_.isEmpty())
        imagem.loadFromData(assinatura_, "JPG");
    ui_->ImAssinatura->setPixmap(imagem);
}

// Serves both showing a stored user and accepting a typed one. A supervisor or an unknown user
// ends in a warning and empty boxes, before the field is reached; escrever then decides whether
// the id is written to US_REGISTRO.
void TfrmCadVendedores::mostrarUsuario(const QVariant& id, bool escrever)
{
    const int us = id.toInt();
    if (SellerRules::supervisor(us)) {
        MessageService::warning(
            legenda(), QString::fromUtf8("Usuário com perfil de supervisor não pode ser selecionado."));
        ui_->EdUsuario->clear();
        ui_->LbUsuario->clear();
        return;
    }
    const std::optional<QString> nome = SellerRules::nomeUsuario(us);
    if (!nome) {
        MessageService::warning(legenda(), QString::fromUtf8("Usuário não cadastrado."));
        ui_->EdUsuario->clear();
        ui_->LbUsuario->clear();
        return;
    }
    if (escrever && QuVendedores->isEditing())
        QuVendedores->setValue(QStringLiteral("US_REGISTRO"), us);
    ui_->LbUsuario->setText(*nome);
    ui_->EdUsuario->setText(QString::number(us));
}

void TfrmCadVendedores::EdUsuarioExit()
{
    const QString texto = ui_->EdUsuario->text().trimmed();
    try {
        if (texto.isEmpty()) {
            // An empty edit removes the link: the field becomes null rather than 0.
            if (QuVendedores->isEditing())
                QuVendedores->setValue(QStringLiteral("US_REGISTRO"), QVariant());
            ui_->EdUsuario->clear();
            ui_->LbUsuario->clear();
            return;
        }
        // toInt gives 0 for a number too large for an int, and that 0 goes through the same checks
        // as any other id.
        mostrarUsuario(texto.toInt(), true);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
}

void TfrmCadVendedores::DBEdVE_CNPJExit()
{
    const QString digitos = SomenteNumeros(ui_->DBEdVE_CNPJ->text());
    if (QuVendedores->isEditing()) {
        // False means the number is refused: the focus goes back and the field is not written
        // here. True can also mean an invalid number the user chose to keep, which is why
        // ValidarCnpj is asked again below.
        if (!PartyDocumentChecks::cnpj(digitos, legenda())) {
            ui_->DBEdVE_CNPJ->setFocus();
            return;
        }
        QuVendedores->setValue(QStringLiteral("VE_CNPJ"), digitos);
        // An invalid number kept on the user's word goes on to the state
        // registration, as a valid one would.
        if (!digitos.isEmpty() && !ValidarCnpj(digitos))
            ui_->DBEdVE_INSC->setFocus();
    }
    // Puts the punctuated mask back after typing in bare digits. This also happens outside an
    // edit, since the typing mask belongs to the edit control and not to the state of the row.
    QuVendedores->setEditMask(QStringLiteral("VE_CNPJ"), QString::fromLatin1(mascaras::kCnpj));
}

// Only checks the number and returns the focus when it is refused; writing the value is left to
// the field binder.
void TfrmCadVendedores::DBEdVE_CPFExit()
{
    if (QuVendedores->isEditing() &&
        !PartyDocumentChecks::cpf(SomenteNumeros(ui_->DBEdVE_CPF->text()), legenda()))
        ui_->DBEdVE_CPF->setFocus();
}

void TfrmCadVendedores::SbCarregaAssinaturaClick()
{
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Selecionar logotipo"), QString(),
        QStringLiteral("Todos (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Imagem JPEG (*.jpg *.jpeg);;Bitmaps "
                       "(*.bmp);;Icones (*.ico);;Metafiles (*.emf *.wmf)"));
    if (!arquivo.isEmpty())
        carregarAssinatura(arquivo);
}

bool TfrmCadVendedores::carregarAssinatura(const QString& arquivo)
{
    const QByteArray bytes = bytesDaAssinatura(arquivo);
    // The size is tested after the conversion, so a bitmap far over the limit can still be
    // accepted once it is a smaller JPEG. A refused picture leaves assinatura_ empty, as the clear
    // button does.
    if (!SellerRules::assinaturaAceita(bytes.size())) {
        MessageService::error(legenda(), QString::fromUtf8(kAssinaturaGrande));
        assinatura_.clear();
        mostrarAssinatura();
        return false;
    }
    assinatura_ = bytes;
    mostrarAssinatura();
    return true;
}

// Clears only the waiting copy and the picture. The stored signature is set to null by
// antesDoPost, so cancelling the edit keeps it.
void TfrmCadVendedores::SbLimpaAssinaturaClick()
{
    assinatura_.clear();
    mostrarAssinatura();
}

QVariant TfrmCadVendedores::proporChave()
{
    // A new seller starts from the empty form: nothing pending of the seller
    // shown before goes with its save, and the commission area is the one of
    // a new row.
    if (!QuVendedores->isEditing())
        LocalizarRegistro(0);
    // Codes are numbered per company, and chaveLivre tests for duplicates within the same limit.
    return ProximoCodigoEmpresa(QStringLiteral("Vendedores"), QStringLiteral("Ve_Codigo"), empresa());
}

// Field and button are set separately because setChecked does not emit clicked, so checking
// RbInterno alone would leave VE_CLASSIFICACAO unset. comissao_ still holds the rules for a new
// row from the LocalizarRegistro(0) in proporChave.
void TfrmCadVendedores::novoRegistro()
{
    MeObs->clear();
    QuVendedores->setValue(QStringLiteral("VE_CLASSIFICACAO"), QStringLiteral("I"));
    ui_->RbInterno->setChecked(true);
    ui_->EdUsuario->clear();
    ui_->LbUsuario->clear();
    assinatura_.clear();
    mostrarAssinatura();
    aplicarComissao(comissao_, QString());
}

bool TfrmCadVendedores::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("VENDEDORES");
    teste.campo = QStringLiteral("VE_CODIGO");
    teste.valor = QuVendedores->value(QStringLiteral("VE_CODIGO"));
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresa();
    teste.legenda = QStringLiteral("Supervisor");
    teste.proporNovaChave = true;
    return testarDuplicidade(teste);
}

void TfrmCadVendedores::antesDoPost(db::Transaction& transacao)
{
    // The company is set on inserts only, so an edit does not move a seller to another one.
    const bool inclusao = QuVendedores->state() == db::DataSet::State::Insert;
    if (inclusao)
        QuVendedores->setValue(QStringLiteral("CECODEMP"), empresa());
    // A waiting signature is written, and an empty one sets the field to null. The null is written
    // only when the field holds something, so a seller without a signature gets no needless
    // change.
    if (!assinatura_.isEmpty()) {
        if (SellerRules::assinaturaAceita(assinatura_.size()))
            QuVendedores->setValue(QStringLiteral("VE_ASSINATURA"), assinatura_);
        else
            MessageService::error(legenda(), QString::fromUtf8(kAssinaturaGrande));
    } else if (!QuVendedores->value(QStringLiteral("VE_ASSINATURA")).isNull()) {
        QuVendedores->setValue(QStringLiteral("VE_ASSINATURA"), QVariant());
    }
    // The notes of a stored seller go with its row; a new seller's notes are
    // written once the database gave its key, in the same transaction.
    if (!inclusao)
        SellerRules::gravarObservacoes(transacao, QuVendedores->value(QStringLiteral("VE_REGISTRO")).toInt(),
                                       MeObs->toPlainText().split(QLatin1Char('\n')));
}

QVariant TfrmCadVendedores::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaVendedor(QString(), codigo, registro);
    // Unlike the code, which repeats between companies, registro is the key LocalizarRegistro
    // expects.
    return ui::RegistryRecord::chaveInteira(registro);
}

void TfrmCadVendedores::ExcluirClick()
{
    if (!QuVendedores->isOpen() || QuVendedores->isEmpty() || QuVendedores->isEditing())
        return;
    // The key is read before deleteRecord, since the row is no longer current afterwards and
    // excluir still needs it.
    const int chave = QuVendedores->value(QStringLiteral("VE_REGISTRO")).toInt();
    try {
        // The refusal is looked up before the question, so the user is not asked to confirm a
        // deletion that the rules forbid.
        const QString recusa = SellerRules::recusaExclusao(chave);
        if (!recusa.isEmpty()) {
            MessageService::error(legenda(), recusa);
            return;
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return;
    }
    if (MessageService::question(legenda(), QStringLiteral("Deseja realmente excluir este registro?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::No) != MessageButton::Yes)
        return;
    try {
        // The row leaves the data set first and excluir then carries the deletion out. If either
        // step throws, cancelUpdates drops the pending deletion and the message is put into words
        // by falhaExclusao.
        QuVendedores->deleteRecord();
        SellerRules::excluir(*QuVendedores, chave);
    } catch (const db::DatabaseError& e) {
        QuVendedores->cancelUpdates();
        MessageService::error(legenda(), SellerRules::falhaExclusao(e.message()));
    } catch (const std::exception& e) {
        QuVendedores->cancelUpdates();
        MessageService::error(legenda(), SellerRules::falhaExclusao(QString::fromUtf8(e.what())));
    }
    try {
        // The form is emptied after a failed deletion as well as a successful one. An error while
        // emptying it is ignored, as the outcome of the deletion has already been settled.
        LocalizarRegistro(0);
    } catch (const std::exception&) {
    }
}

}  // namespace kv::registries
