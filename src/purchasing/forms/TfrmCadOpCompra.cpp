/*
 * Maintains purchase operations, whose record refers to a cost centre, stock operation, expense,
 * type and account by key while the user types codes. Only the operation's own code and
 * description are bound to the data set. The other fields are translated by hand: leaving one, or
 * choosing from its search, runs an exit handler that stores the key through gravarChave(), and
 * atualizarRotulos() turns stored keys back into codes. ChIntegraClick() keeps the check box,
 * OR_INTEGRA and the payables panel in step. What these methods do depends on whether QuOpCompra
 * is being edited.
 */
#include "purchasing/forms/TfrmCadOpCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/OperacaoCompra.h"
#include "ui/RegistryTableQuery.h"
#include "ui/TKvQuery.h"
#include "ui/forms/AccountAndTypeBinders.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

QString empresaOperacao()
{
    return configuracaoEmpresa().CECODEMP;
}

QLineEdit* campoOperacao(QWidget* pai, const char* nome, int maximo, bool digitos)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(maximo);
    // The pattern also accepts an empty text, so the field can be cleared. The validator belongs
    // to the field and is deleted with it.
    if (digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QToolButton* botaoF2(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("F2"));
    return b;
}

QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// A key of 0 means nothing was found, and the code is then shown blank.
void mostrarCodigo(QLineEdit* edit, QLabel* rotulo, const CodigoOperacao& c)
{
    edit->setText(c.registro ? c.codigo : QString());
    rotulo->setText(c.descricao);
}

// A found account's label names its bank, agency and account, as every
// account field of the suite does.
void descreverConta(QLineEdit* edit, QLabel* rotulo, const CodigoOperacao& c)
{
    if (c.registro == 0)
        return;
    int registro = 0;
    ui::MostrarContaCorrente(edit, rotulo, nullptr, true, registro);
}

}  // namespace

TfrmCadOpCompra::TfrmCadOpCompra(QWidget* parent) : TKvRegistryForm(QStringLiteral("frmCadOpCompra"), parent)
{
    setWindowTitle(QString::fromUtf8("Operações de Compra"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Operações de Compra"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEd_Cod = campoOperacao(TaShPadrao, "DBEd_Cod", 9, true);
    DBEDDescr = campoOperacao(TaShPadrao, "DBEDDescr", 40, false);
    // textEdited comes from typing and pasting but not from setText(), so the handler does not
    // call itself. setText() moves the cursor to the end; without restoring it, typing in the
    // middle of a word would jump there.
    connect(DBEDDescr, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = DBEDDescr->cursorPosition();
        DBEDDescr->setText(t.toUpper());
        DBEDDescr->setCursorPosition(cursor);
    });
    layout->addRow(QString::fromUtf8("Código"), DBEd_Cod);
    layout->addRow(QString::fromUtf8("Descrição"), DBEDDescr);
    auto linha = [this](QWidget* pai, QLineEdit* edit, QToolButton* botao, QLabel* desc) {
        auto* h = new QHBoxLayout;
        h->addWidget(edit);
        if (botao)
            h->addWidget(botao);
        h->addWidget(desc, 1);
        Q_UNUSED(pai);
        return h;
    };
    mkeCentrCust = campoOperacao(TaShPadrao, "mkeCentrCust", 5, true);
    SpCentrCust = botaoF2(TaShPadrao, "SpCentrCust");
    LbCentrCust = rotulo(TaShPadrao, "LbCentrCust");
    layout->addRow(QStringLiteral("Centro de Custo........"), linha(TaShPadrao, mkeCentrCust, SpCentrCust, LbCentrCust));
    mkeOpEstoque = campoOperacao(TaShPadrao, "mkeOpEstoque", 5, true);
    SpOpEstoque = botaoF2(TaShPadrao, "SpOpEstoque");
    LbOpEstoque = rotulo(TaShPadrao, "LbOpEstoque");
    layout->addRow(QStringLiteral("Op.Estoque.............."), linha(TaShPadrao, mkeOpEstoque, SpOpEstoque, LbOpEstoque));
    ChIntegra = new QCheckBox(QStringLiteral("Integrar com Contas a Pagar"), TaShPadrao);
    ChIntegra->setObjectName(QStringLiteral("ChIntegra"));
    layout->addRow(ChIntegra);
    PnIntegra = new QWidget(TaShPadrao);
    PnIntegra->setObjectName(QStringLiteral("PnIntegra"));
    auto* painel = new QFormLayout(PnIntegra);
    mkeDespesa = campoOperacao(PnIntegra, "mkeDespesa", 7, false);
    // Three digits, a dot and three digits: the seven characters allowed above. text() returns the
    // dot too, which mkeDespesaExit() removes.
    mkeDespesa->setInputMask(QStringLiteral("999.999;_"));
    SpDespesa = botaoF2(PnIntegra, "SpDespesa");
    LbDespesa = rotulo(PnIntegra, "LbDespesa");
    painel->addRow(QStringLiteral("Despesa.................."), linha(PnIntegra, mkeDespesa, SpDespesa, LbDespesa));
    mkeTipo = campoOperacao(PnIntegra, "mkeTipo", 5, true);
    SpTipo = botaoF2(PnIntegra, "SpTipo");
    LbTipo = rotulo(PnIntegra, "LbTipo");
    painel->addRow(QStringLiteral("Tipo......................"), linha(PnIntegra, mkeTipo, SpTipo, LbTipo));
    EdConta = campoOperacao(PnIntegra, "EdConta", 5, true);
    SpContaCorr = botaoF2(PnIntegra, "SpContaCorr");
    LbConta = rotulo(PnIntegra, "LbConta");
    painel->addRow(QStringLiteral("Conta Corrente......."), linha(PnIntegra, EdConta, SpContaCorr, LbConta));
    layout->addRow(PnIntegra);

    auto* q = ui::consultaDeCadastro(
        this,
        QStringLiteral("select * from OpCompra where cecodemp=:data1 and or_registro = :Data2 order by OR_Registro"),
        QStringLiteral("OPCOMPRA"),
        {QStringLiteral("CECODEMP"), QStringLiteral("OR_CODIGO"), QStringLiteral("OR_DESCRICAO"),
         QStringLiteral("DE_REGISTRO"), QStringLiteral("OS_REGISTRO"), QStringLiteral("OR_INTEGRA"),
         QStringLiteral("DS_REGISTRO"), QStringLiteral("TP_REGISTRO"), QStringLiteral("CT_REGISTRO")},
        QStringLiteral("OR_REGISTRO"));
    q->Log = true;
    q->setObjectName(QStringLiteral("QuOpCompra"));
    QuOpCompra = q;
    // Only fields holding the column's own value are bound; binding one of the other code fields
    // would store the code where the key belongs.
    new db::FieldBinder(QuOpCompra, QStringLiteral("OR_CODIGO"), DBEd_Cod);
    new db::FieldBinder(QuOpCompra, QStringLiteral("OR_DESCRICAO"), DBEDDescr);

    // clicked is used because setChecked() does not emit it, so ChIntegraClick() can set the box
    // without running again.
    connect(ChIntegra, &QCheckBox::clicked, this, &TfrmCadOpCompra::ChIntegraClick);
    for (QLineEdit* e : {DBEd_Cod, mkeCentrCust, mkeOpEstoque, mkeDespesa, mkeTipo, EdConta})
        e->installEventFilter(this);
    const QString empresa = empresaOperacao();
    // The button and F2 share one path. The lambdas copy edit and pesquisa, since they run after
    // the constructor's locals are gone.
    auto ligar = [this](QToolButton* botao, QLineEdit* edit, std::function<QString()> pesquisa) {
        connect(botao, &QToolButton::clicked, this, [this, edit, pesquisa] { pesquisarCodigo(edit, pesquisa); });
        registrarPesquisaF2(edit, [this, edit, pesquisa] { pesquisarCodigo(edit, pesquisa); });
    };
    ligar(SpCentrCust, mkeCentrCust, [] {
        QString codigo, registro;
        ui::PesquisaDepartamento(QStringLiteral("TfrmCadDepartamentos"), codigo, QString(), registro);
        return codigo;
    });
    ligar(SpDespesa, mkeDespesa, [] {
        QString codigo, registro;
        // The expense is searched in the company that EM_RECDESPCOD leads to, the same one
        // mkeDespesaExit() uses; if the two differed, a chosen code might not be found.
        ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo,
                            EmpresaDoRegistro(configuracaoEmpresa().EM_RECDESPCOD), registro);
        return codigo;
    });
    ligar(SpTipo, mkeTipo, [empresa] {
        QString codigo, registro;
        ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresa, QString(), registro);
        return codigo;
    });
    ligar(SpContaCorr, EdConta, [] {
        QString codigo, registro;
        ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
        return codigo;
    });
    ligar(SpOpEstoque, mkeOpEstoque, [] {
        QString codigo, registro;
        ui::PesquisaOperacaoEstoque(QStringLiteral("TfrmCadOpEstoque"), codigo, registro);
        return codigo;
    });

    // The rights of the global holder as the opener last loaded them.
    setDireitos(users::configModulos());
    setEmpresaRegistro(empresa);
    setChave(Chave::Inteira, DBEd_Cod, QStringLiteral("OR_CODIGO"));
    setPrimeiroCampo(DBEd_Cod);
    setVerLog(QStringLiteral("OR_CODIGO"), QString::fromUtf8("Código"));
    setDataSet(QuOpCompra);
    abrirVazio();
    PnIntegra->setEnabled(false);
}

TfrmCadOpCompra::~TfrmCadOpCompra() = default;

// Does nothing outside editing or when the search returns a blank code. The exit handler is called
// at once because setText() causes no loss of focus; when the user later leaves the field it runs
// again.
void TfrmCadOpCompra::pesquisarCodigo(QLineEdit* edit, const std::function<QString()>& pesquisa)
{
    if (!QuOpCompra->isEditing())
        return;
    const QString codigo = pesquisa().trimmed();
    if (codigo.isEmpty())
        return;
    edit->setText(codigo);
    edit->setFocus();
    if (edit == mkeCentrCust)
        mkeCentrCustExit();
    else if (edit == mkeDespesa)
        mkeDespesaExit();
    else if (edit == mkeTipo)
        mkeTipoExit();
    else if (edit == EdConta)
        EdContaExit();
    else if (edit == mkeOpEstoque)
        mkeOpEstoqueExit();
}

// The proposal is kept because validar() puts it back when the code is left blank.
QVariant TfrmCadOpCompra::proporChave()
{
    codigoProposto_ = ProximoCodigoOperacaoCompra(empresaOperacao());
    return codigoProposto_;
}

// These fields are not bound, so without clearing them the codes of the previously shown record
// would stay on screen.
void TfrmCadOpCompra::novoRegistro()
{
    for (QLineEdit* e : {mkeCentrCust, mkeOpEstoque, mkeDespesa, mkeTipo, EdConta})
        e->clear();
    for (QLabel* l : {LbCentrCust, LbOpEstoque, LbDespesa, LbTipo, LbConta})
        l->clear();
    ChIntegraClick();
}

void TfrmCadOpCompra::antesDoPost(db::Transaction&)
{
    if (QuOpCompra->state() == db::DataSet::State::Insert)
        QuOpCompra->setValue(QStringLiteral("CECODEMP"), empresaOperacao());
    // Descriptions are kept in upper case, however they were typed or pasted.
    QuOpCompra->setValue(QStringLiteral("OR_DESCRICAO"), texto(QuOpCompra->value(QStringLiteral("OR_DESCRICAO"))).toUpper());
}

// A blank code is replaced by the last proposal, in both the data set and the field, but the save
// is still refused: with 12 proposed, the user sees 12 and has to save again.
bool TfrmCadOpCompra::validar()
{
    if (DBEd_Cod->text().trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("Supervisor"), QString::fromUtf8("Código não pode ser nulo."));
        QuOpCompra->setValue(QStringLiteral("OR_CODIGO"), codigoProposto_);
        DBEd_Cod->setText(QString::number(codigoProposto_));
        DBEd_Cod->setFocus();
        return false;
    }
    return true;
}

// Passes on the key of the chosen operation, not its code. A search that ends without a numeric
// key gives 0.
QVariant TfrmCadOpCompra::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaOperacaoCompra(QString(), codigo, registro);
    bool ok = false;
    const int chave = registro.trimmed().toInt(&ok);
    return ok ? chave : 0;
}

// While a record is being edited the codes are left alone, since redrawing them from the stored
// keys would overwrite what the user is typing. Outside editing each key is translated to its
// code, and with no row open the key is 0. The check box and panel are refreshed in both cases.
void TfrmCadOpCompra::atualizarRotulos()
{
    if (!QuOpCompra->isEditing()) {
        const bool temLinha = QuOpCompra->isOpen() && !QuOpCompra->isEmpty();
        auto chave = [this, temLinha](const char* coluna) {
            return temLinha ? inteiro(QuOpCompra->value(QString::fromLatin1(coluna))) : 0;
        };
        mostrarCodigo(mkeCentrCust, LbCentrCust, CentroCustoPorRegistro(chave("DE_REGISTRO")));
        mostrarCodigo(mkeDespesa, LbDespesa, DespesaPorRegistro(chave("DS_REGISTRO")));
        mostrarCodigo(mkeTipo, LbTipo, TipoPorRegistro(chave("TP_REGISTRO")));
        const CodigoOperacao conta = ContaPorRegistro(chave("CT_REGISTRO"));
        mostrarCodigo(EdConta, LbConta, conta);
        // Follows mostrarCodigo(), which puts the plain description in the label; in the other
        // order the bank details would be lost.
        descreverConta(EdConta, LbConta, conta);
        mostrarCodigo(mkeOpEstoque, LbOpEstoque, OperacaoEstoquePorRegistro(chave("OS_REGISTRO")));
    }
    ChIntegraClick();
}

// Works in two directions. During editing the box decides and OR_INTEGRA becomes S or N; otherwise
// the column decides, so a click while browsing is undone, and a missing row or a value other than
// S clears the box. The panel is enabled only with the box ticked during editing.
void TfrmCadOpCompra::ChIntegraClick()
{
    if (QuOpCompra->isEditing())
        QuOpCompra->setValue(QStringLiteral("OR_INTEGRA"),
                             ChIntegra->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    else
        ChIntegra->setChecked(QuOpCompra->isOpen() && !QuOpCompra->isEmpty() &&
                              texto(QuOpCompra->value(QStringLiteral("OR_INTEGRA"))) == QLatin1String("S"));
    PnIntegra->setEnabled(ChIntegra->isChecked() && QuOpCompra->isEditing());
}

// Uses validar() for its warning and the restored proposal; the answer is not needed, as nothing
// is being saved.
void TfrmCadOpCompra::DBEd_CodExit()
{
    if (QuOpCompra->isEditing() && DBEd_Cod->text().trimmed().isEmpty())
        validar();
}

namespace {

// Stores the key, not the code typed: code 12 found under key 7 writes 7. A code that is not found
// writes a null integer rather than 0, so the column refers to nothing. The typed code itself
// stays in the field.
void gravarChave(db::DataSet* ds, const char* coluna, QLineEdit* edit, QLabel* rotulo, const CodigoOperacao& c)
{
    if (!ds->isEditing())
        return;
    ds->setValue(QString::fromLatin1(coluna), c.registro ? QVariant(c.registro) : QVariant(QMetaType(QMetaType::Int)));
    rotulo->setText(c.descricao);
    Q_UNUSED(edit);
}

}  // namespace

void TfrmCadOpCompra::mkeCentrCustExit()
{
    gravarChave(QuOpCompra, "DE_REGISTRO", mkeCentrCust, LbCentrCust, CentroCustoPorCodigo(mkeCentrCust->text()));
}

void TfrmCadOpCompra::mkeDespesaExit()
{
    // The dot is removed and the halves are cut from each end: 123.456 becomes 123456, then 123
    // and 456, joined again for NormalizarDespesa(). Padding to six makes each half three
    // characters long even for a blank field.
    const QString codigo = NormalizarDespesa(mkeDespesa->text().remove(QLatin1Char('.')).leftJustified(6, u' ').left(3) +
                                             mkeDespesa->text().remove(QLatin1Char('.')).rightJustified(6, u' ').right(3));
    mkeDespesa->setText(codigo);
    gravarChave(QuOpCompra, "DS_REGISTRO", mkeDespesa, LbDespesa,
                DespesaPorCodigo(codigo, EmpresaDoRegistro(configuracaoEmpresa().EM_RECDESPCOD)));
}

// The field is rewritten first and read again for the lookup, so the text shown is the text
// searched.
void TfrmCadOpCompra::mkeTipoExit()
{
    mkeTipo->setText(TipoQuatroDigitos(mkeTipo->text()));
    gravarChave(QuOpCompra, "TP_REGISTRO", mkeTipo, LbTipo, TipoPorCodigo(mkeTipo->text()));
}

// A blank account is accepted; a code not found is stored as null, warns, takes the focus back and
// returns false. descreverConta() comes after gravarChave(), which would otherwise replace the
// bank details in the label.
bool TfrmCadOpCompra::EdContaExit()
{
    const CodigoOperacao c = ContaPorCodigo(EdConta->text());
    gravarChave(QuOpCompra, "CT_REGISTRO", EdConta, LbConta, c);
    descreverConta(EdConta, LbConta, c);
    if (QuOpCompra->isEditing() && !EdConta->text().trimmed().isEmpty() && c.registro == 0) {
        MessageService::warning(nomeModulo(), QString::fromUtf8("Conta não encontrada."));
        EdConta->setFocus();
        return false;
    }
    return true;
}

void TfrmCadOpCompra::mkeOpEstoqueExit()
{
    gravarChave(QuOpCompra, "OS_REGISTRO", mkeOpEstoque, LbOpEstoque, OperacaoEstoquePorCodigo(mkeOpEstoque->text()));
}

// Runs the exit handler of the field that loses the focus, then hands the event to the base class
// instead of consuming it. Switching to another window is also a loss of focus, so a handler can
// run more than once on the same text.
bool TfrmCadOpCompra::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == DBEd_Cod)
            DBEd_CodExit();
        else if (watched == mkeCentrCust)
            mkeCentrCustExit();
        else if (watched == mkeDespesa)
            mkeDespesaExit();
        else if (watched == mkeTipo)
            mkeTipoExit();
        else if (watched == EdConta)
            EdContaExit();
        else if (watched == mkeOpEstoque)
            mkeOpEstoqueExit();
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

}  // namespace kv::purchasing
