/*
 * Builds the parameter dialog of the movements-by-expense report and turns its fields into a
 * MovementsByCode::Pedido. Leaving a code field or picking from a search looks the code up and
 * refreshes the label beside it, and for the group code and the account the record found is kept
 * in codigo_ and conta_. pedido() reads those two members together with the widgets, so the
 * lookups have to run before it. documento() fetches the rows for that request and lays out the
 * report, and btnImpClick shows the result in the preview.
 */
#include "finance/bank/forms/TfrmParamRelMovDesp.h"

#include "common/ConfiguracaoGlobal.h"
#include "finance/bank/TfrmRelMovDesp.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "platform/MessageService.h"
#include "ui/forms/LongCodeRefusal.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

// Text that does not match the pattern, an empty field included, gives an invalid QDate and no
// message. For example, "31/02/2024" matches the pattern but is no real day, so it comes back
// invalid too.
QDate dataDigitada(const QLineEdit* e)
{
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

// The button belongs to the given parent widget; the caller still has to put it in a layout and
// connect its click.
QToolButton* botaoPesquisa(QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setText(QStringLiteral("Pesquisar"));
    b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    return b;
}

}  // namespace

TfrmParamRelMovDesp::TfrmParamRelMovDesp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParamRelMovDesp"));
    setWindowTitle(QStringLiteral("Parâmetros -  Relatório de Movimentação / Despesa"));
    auto* raiz = new QVBoxLayout(this);

    auto* linha = new QHBoxLayout;
    auto* mov = new QGroupBox(QStringLiteral(" Filtro de Movimentações "), this);
    auto* lm = new QVBoxLayout(mov);
    // The order of these texts matters: pedido() casts a button's position in rgMov to
    // MovementsByCode::Movimentos, and rgMovClick and cbFiltroChange use first() and last() as
    // "Pendentes" and "Todas".
    for (const QString& t :
         {QStringLiteral("Pendentes"), QStringLiteral("Baixadas"), QStringLiteral("Todas")}) {
        auto* rb = new QRadioButton(t, mov);
        rgMov << rb;
        lm->addWidget(rb);
        // Connected to clicked rather than toggled, so only a choice by the user runs rgMovClick.
        // When cbFiltroChange checks a button from code, the handler stays out of it.
        connect(rb, &QRadioButton::clicked, this, &TfrmParamRelMovDesp::rgMovClick);
    }
    rgMov.last()->setChecked(true);
    linha->addWidget(mov);
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* ld = new QGridLayout(datas);
    ld->addWidget(new QLabel(QStringLiteral("Filtro"), datas), 0, 0);
    cbFiltro = new QComboBox(datas);
    // The item positions are cast to MovementsByCode::Data elsewhere, so this order must stay in
    // step with that enumeration.
    cbFiltro->addItems({QStringLiteral("Lançamento"), QStringLiteral("Pagamento")});
    ld->addWidget(cbFiltro, 0, 1, 1, 3);
    MaDataI = new QLineEdit(datas);
    MaDataF = new QLineEdit(datas);
    ld->addWidget(new QLabel(QStringLiteral("Inicial"), datas), 1, 0);
    ld->addWidget(MaDataI, 1, 1);
    ld->addWidget(new QLabel(QStringLiteral("Final"), datas), 1, 2);
    ld->addWidget(MaDataF, 1, 3);
    linha->addWidget(datas);
    raiz->addLayout(linha);

    auto* tipoCodigo = new QHBoxLayout;
    rbGrupoDespesa = new QRadioButton(QStringLiteral(" Grupo de Despesa "), this);
    rbGrupoReceita = new QRadioButton(QStringLiteral(" Grupo de Receita "), this);
    rbGrupoDespesa->setChecked(true);
    // One kind of code at a time, whichever way the choice is made.
    auto* grupos = new QButtonGroup(this);
    grupos->addButton(rbGrupoDespesa);
    grupos->addButton(rbGrupoReceita);
    tipoCodigo->addWidget(rbGrupoDespesa);
    tipoCodigo->addWidget(rbGrupoReceita);
    tipoCodigo->addStretch();
    raiz->addLayout(tipoCodigo);
    grupoCodigo = new QGroupBox(QStringLiteral(" Grupo de Despesa "), this);
    auto* lc = new QHBoxLayout(grupoCodigo);
    lc->addWidget(new QLabel(QStringLiteral("Código"), grupoCodigo));
    MaskEdit_Codigo = new QLineEdit(grupoCodigo);
    // Seven characters is the length of a full code in the form "000.000".
    MaskEdit_Codigo->setMaxLength(7);
    MaskEdit_Codigo->setMaximumWidth(90);
    lc->addWidget(MaskEdit_Codigo);
    sbDesp = botaoPesquisa(grupoCodigo);
    lc->addWidget(sbDesp);
    LbCodigo = new QLabel(QStringLiteral("Todos"), grupoCodigo);
    lc->addWidget(LbCodigo, 1);
    raiz->addWidget(grupoCodigo);

    auto* empresa = new QGroupBox(QStringLiteral(" Empresa "), this);
    auto* le = new QHBoxLayout(empresa);
    le->addWidget(new QLabel(QStringLiteral("Código"), empresa));
    mskEmp = new QLineEdit(empresa);
    mskEmp->setObjectName(QStringLiteral("mskEmp"));
    // One character more than the limit of 4 handed to recusarCodigoLongo, so a code that is too
    // long can be typed and reach that check instead of being cut by the field.
    mskEmp->setMaxLength(5);
    mskEmp->setMaximumWidth(90);
    le->addWidget(mskEmp);
    sbEmp = botaoPesquisa(empresa);
    le->addWidget(sbEmp);
    LbEmpresa = new QLabel(empresa);
    le->addWidget(LbEmpresa, 1);
    raiz->addWidget(empresa);

    auto* grupoConta = new QGroupBox(QStringLiteral(" Conta "), this);
    auto* lconta = new QVBoxLayout(grupoConta);
    conta = new BankAccountPanel(grupoConta);
    lconta->addWidget(conta);
    // EdtConta and BtnConta point at widgets the panel already has; they are second names for
    // them, not new widgets.
    EdtConta = conta->MaContaCorrente;
    BtnConta = conta->SpConta;
    raiz->addWidget(grupoConta);

    auto* tipo = new QGroupBox(QStringLiteral(" Tipo"), this);
    auto* lt = new QHBoxLayout(tipo);
    rbSintetico = new QRadioButton(QStringLiteral("Sintético"), tipo);
    rbAnalitico = new QRadioButton(QStringLiteral("Analítico"), tipo);
    rbSintetico->setChecked(true);
    lt->addWidget(rbSintetico);
    lt->addWidget(rbAnalitico);
    raiz->addWidget(tipo);
    raiz->addWidget(new QLabel(
        QStringLiteral("Este é um relatório por despesa extraído dos lançamentos da movimentação bancária."),
        this));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImp = new QPushButton(QStringLiteral("&Imprimir"), this);
    Office97Button1 = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(btnImp);
    botoes->addWidget(Office97Button1);
    raiz->addLayout(botoes);

    // The connections come after the widgets are filled, so adding the combo items and checking
    // the default buttons above runs none of these handlers.
    connect(cbFiltro, &QComboBox::currentIndexChanged, this, &TfrmParamRelMovDesp::cbFiltroChange);
    // One connection serves both buttons: they exclude each other, so choosing either one toggles
    // rbGrupoDespesa.
    connect(rbGrupoDespesa, &QRadioButton::toggled, this, &TfrmParamRelMovDesp::rbGrupoDespesaClick);
    connect(MaskEdit_Codigo, &QLineEdit::editingFinished, this, &TfrmParamRelMovDesp::MaskEdit_CodigoExit);
    connect(mskEmp, &QLineEdit::editingFinished, this, &TfrmParamRelMovDesp::mskEmpExit);
    connect(conta->MaContaCorrente, &QLineEdit::editingFinished, this, &TfrmParamRelMovDesp::EdtContaExit);
    connect(BtnConta, &QAbstractButton::clicked, this, &TfrmParamRelMovDesp::BtnContaClick);
    connect(sbDesp, &QToolButton::clicked, this, &TfrmParamRelMovDesp::sbDespClick);
    connect(sbEmp, &QToolButton::clicked, this, &TfrmParamRelMovDesp::sbEmpClick);
    auto* teclas = new FieldKeys(this);
    teclas->on(MaskEdit_Codigo, [this](QKeyEvent& k) { return MaskEdit_CodigoKeyDown(k); });
    teclas->on(mskEmp, [this](QKeyEvent& k) { return mskEmpKeyDown(k); });
    // The search key is tried first, and the digit filter sees the key only when EdtContaKeyDown
    // returns false.
    teclas->on(EdtConta, [this](QKeyEvent& k) { return EdtContaKeyDown(k) || EdtContaKeyPress(k); });
    teclas->onEnter(MaDataI, [this] { MaDataIEnter(); });
    teclas->onEnter(MaDataF, [this] { MaDataFEnter(); });
    connect(btnImp, &QPushButton::clicked, this, &TfrmParamRelMovDesp::btnImpClick);
    connect(Office97Button1, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills in a default start only when the field is blank, so a date already typed is kept. The
// default is what inicioDe gives for an invalid date.
void TfrmParamRelMovDesp::MaDataIEnter()
{
    if (MaDataI->text().trimmed().isEmpty())
        MaDataI->setText(MovementsByCode::inicioDe({}).toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmParamRelMovDesp::MaDataFEnter()
{
    if (MaDataF->text().trimmed().isEmpty())
        MaDataF->setText(MovementsByCode::fimDe({}).toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmParamRelMovDesp::sbDespClick()
{
    const bool despesa = rbGrupoDespesa->isChecked();
    // With no company typed, the search runs for the company of the global configuration.
    const QString empresa = mskEmp->text().trimmed().isEmpty() ? configuracaoGlobal().codigo : mskEmp->text();
    QString codigo, registro;
    if (despesa)
        ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresa, registro);
    else
        ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, empresa, registro);
    // A blank key means nothing was picked, and the field and codigo_ stay as they were.
    if (registro.trimmed().isEmpty())
        return;
    // The search hands back the code's key; the field shows the code itself.
    const auto texto = MovementsByCode::codigoDoRegistro(
        despesa ? MovementsByCode::Grupo::Despesa : MovementsByCode::Grupo::Receita, registro.toInt());
    if (!texto)
        return;
    MaskEdit_Codigo->setText(*texto);
    // setText does not emit editingFinished, so the exit handler is called by hand to set codigo_
    // and the description.
    MaskEdit_CodigoExit();
}

void TfrmParamRelMovDesp::sbEmpClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    // The code is padded with zeros on the left to four characters: "12" becomes "0012".
    mskEmp->setText(codigo.trimmed().rightJustified(4, QLatin1Char('0')));
    const auto e = MovementsByCode::empresa(mskEmp->text());
    LbEmpresa->setText(e ? e->fantasia : QString());
}

void TfrmParamRelMovDesp::BtnContaClick()
{
    // A search that returns no account keeps the previous conta_.
    if (auto c = conta->pesquisar())
        conta_ = c;
}

bool TfrmParamRelMovDesp::MaskEdit_CodigoKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { sbDespClick(); });
}

bool TfrmParamRelMovDesp::mskEmpKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { sbEmpClick(); });
}

bool TfrmParamRelMovDesp::EdtContaKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { BtnContaClick(); });
}

bool TfrmParamRelMovDesp::EdtContaKeyPress(QKeyEvent& tecla)
{
    // A printable key that is not a digit is dropped; moves, deletes and
    // shortcuts (no text, or control characters) pass.
    const QString t = tecla.text();
    if (t.isEmpty() || !t.at(0).isPrint() || tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    return !t.at(0).isDigit();
}

void TfrmParamRelMovDesp::rgMovClick()
{
    // Only the choice of "Pendentes" can move the date filter. If the index changes,
    // cbFiltroChange runs at once from inside this call.
    if (rgMov.first()->isChecked())
        cbFiltro->setCurrentIndex(int(MovementsByCode::aoEscolherMovimentos(
            MovementsByCode::Movimentos::Pendentes, MovementsByCode::Data(cbFiltro->currentIndex()))));
}

void TfrmParamRelMovDesp::cbFiltroChange()
{
    // Filtering by payment date forces the movements back to "Todas"; the other filter leaves the
    // choice alone.
    if (cbFiltro->currentIndex() == int(MovementsByCode::Data::Pagamento))
        rgMov.last()->setChecked(true);
}

void TfrmParamRelMovDesp::rbGrupoDespesaClick()
{
    grupoCodigo->setTitle(rbGrupoDespesa->isChecked() ? QStringLiteral(" Grupo de Despesa ")
                                                      : QStringLiteral(" Grupo de Receita "));
}

void TfrmParamRelMovDesp::MaskEdit_CodigoExit()
{
    const QString codigo = MovementsByCode::normalizarCodigo(MaskEdit_Codigo->text());
    MaskEdit_Codigo->setText(codigo);
    const auto achado = MovementsByCode::procurarCodigo(
        rbGrupoDespesa->isChecked() ? MovementsByCode::Grupo::Despesa : MovementsByCode::Grupo::Receita,
        codigo);
    codigo_ = achado ? achado->registro : 0;
    if (achado) {
        LbCodigo->setText(achado->descricao);
        return;
    }
    LbCodigo->setText(QStringLiteral("Todos"));
    // "000.000" is accepted silently as all codes; any other code that is not found gets the
    // message. Both end with the field empty, in line with codigo_ being 0.
    if (codigo != QLatin1String("000.000"))
        ExibirMensagem(0, QStringLiteral("Código Inválido!"), PegarNomeModulo(), MaskEdit_Codigo);
    MaskEdit_Codigo->clear();
}

void TfrmParamRelMovDesp::mskEmpExit()
{
    // A blank company is allowed and just clears the name. The blank test comes first, so the
    // length check is made only on typed text.
    if (mskEmp->text().trimmed().isEmpty() || ui::recusarCodigoLongo(mskEmp, QStringLiteral("Empresa"), 4, PegarNomeModulo())) {
        LbEmpresa->clear();
        return;
    }
    const auto e = MovementsByCode::empresa(mskEmp->text());
    if (!e) {
        ExibirMensagem(1, QStringLiteral("Empresa não encontrada..."), PegarNomeModulo(), mskEmp);
        LbEmpresa->clear();
        return;
    }
    // The field takes the code as stored in the record found, which may be written differently
    // from what was typed.
    mskEmp->setText(e->codigo);
    LbEmpresa->setText(e->fantasia);
}

void TfrmParamRelMovDesp::EdtContaExit()
{
    // The lookup replaces conta_ even when it finds nothing, so an account found earlier does not
    // survive a wrong or emptied field.
    conta_ = conta->procurar();
    if (!conta_ && !conta->MaContaCorrente->text().trimmed().isEmpty())
        ExibirMensagem(0, QStringLiteral("Conta inexistente!!!"), PegarNomeModulo(), conta->MaContaCorrente);
}

MovementsByCode::Pedido TfrmParamRelMovDesp::pedido() const
{
    MovementsByCode::Pedido p;
    for (int i = 0; i < rgMov.size(); ++i)
        if (rgMov.at(i)->isChecked())
            p.movimentos = MovementsByCode::Movimentos(i);
    p.data = MovementsByCode::Data(cbFiltro->currentIndex());
    p.inicio = dataDigitada(MaDataI);
    p.fim = dataDigitada(MaDataF);
    p.grupo = rbGrupoDespesa->isChecked() ? MovementsByCode::Grupo::Despesa : MovementsByCode::Grupo::Receita;
    // The key comes from the last lookup, while codigoTexto below is the text now in the field.
    p.codigo = codigo_;
    p.codigoTexto = MaskEdit_Codigo->text();
    p.empresa = mskEmp->text().trimmed();
    // An account code typed that names no account selects no movement.
    p.contaTexto = conta->MaContaCorrente->text().trimmed();
    // An account found gives its key, an empty field gives 0 for no account filter, and typed text
    // without an account gives -1.
    p.conta = conta_ ? conta_->registro : (p.contaTexto.isEmpty() ? 0 : -1);
    p.tipo = rbAnalitico->isChecked() ? MovementsByCode::Tipo::Analitico : MovementsByCode::Tipo::Sintetico;
    return p;
}

std::optional<ui::ReportDocument> TfrmParamRelMovDesp::documento()
{
    // The length is checked again here because the exit handler only clears the name and does not
    // stop the user from asking for the report.
    if (ui::recusarCodigoLongo(mskEmp, QStringLiteral("Empresa"), 4, PegarNomeModulo())) {
        LbEmpresa->clear();
        return std::nullopt;
    }
    const MovementsByCode::Pedido p = pedido();
    try {
        const QList<MovementsByCode::Linha> linhas = MovementsByCode::linhas(p);
        QString cabecalho;
        // The heading is the name shown beside the typed company. With the field blank it is the
        // configured company's razao, or empty when that company is not found.
        if (!p.empresa.isEmpty())
            cabecalho = LbEmpresa->text();
        else if (const auto atual = MovementsByCode::empresa(configuracaoGlobal().codigo))
            cabecalho = atual->razao;
        return TfrmRelMovDesp::relatorio(p, linhas, cabecalho);
    } catch (const MovementsByCode::EmpresaRecusada&) {
        ExibirMensagem(1, QStringLiteral("Este Usuário não tem direito de acessar esta empresa!"),
                       PegarNomeModulo(), mskEmp);
        return std::nullopt;
    }
}

void TfrmParamRelMovDesp::btnImpClick()
{
    // An empty result has already been explained to the user by documento(), so nothing more is
    // shown.
    if (const auto doc = documento())
        ui::TFrmQckrptPreview::MostrarRelatorio(*doc);
}

}  // namespace kv::finance::bank
