#include "finance/bank/forms/TFrmSelecaoCheque.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/MessageBoxes.h"
#include "common/MonthClosingChecks.h"
#include "db/DatabaseError.h"
#include "finance/bank/forms/ChequeWindowShared.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/TfrmGeradorRelatorios.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/LoggedUser.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::kIni;
const QString kSecaoSelecaoCheque = QStringLiteral("TFrmSelecaoCheque");

QLineEdit* digitos(QWidget* pai, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(tamanho)), e));
    e->setMaxLength(tamanho);
    return e;
}

QToolButton* pesquisaSelecao(QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setText(QStringLiteral("Pesquisar"));
    b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    return b;
}

QDateEdit* campoDataSelecao(QWidget* pai)
{
    auto* e = new QDateEdit(QDate::currentDate(), pai);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

}  // namespace

TFrmSelecaoCheque::TFrmSelecaoCheque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSelecaoCheque"));
    setWindowTitle(QStringLiteral("Emissão de Cheques"));
    auto* raiz = new QVBoxLayout(this);

    auto* titulos = new QGroupBox(QStringLiteral("Lançamentos selecionados"), this);
    auto* lt = new QGridLayout(titulos);
    lt->addWidget(new QLabel(QStringLiteral("Lançamento"), titulos), 0, 0);
    EdNumLancamento = digitos(titulos, 8);
    EdNumLancamento->setObjectName(QStringLiteral("EdNumLancamento"));
    EdNumLancamento->setMinimumWidth(90);
    lt->addWidget(EdNumLancamento, 0, 1);
    BtnAdiciona = new QPushButton(QStringLiteral("Adiciona ->"), titulos);
    BtnAdiciona->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("<- Remove"), titulos);
    Button1->setAutoDefault(false);
    lt->addWidget(BtnAdiciona, 1, 0, 1, 2);
    lt->addWidget(Button1, 2, 0, 1, 2);
    LiBoLancamentos = new QListWidget(titulos);
    LiBoLancamentos->setObjectName(QStringLiteral("LiBoLancamentos"));
    LiBoLancamentos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LiBoLancamentos->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A whole line in sight: 114 fixed columns.
    LiBoLancamentos->setMinimumWidth(
        LiBoLancamentos->fontMetrics().horizontalAdvance(QString(118, QLatin1Char('0'))));
    lt->addWidget(LiBoLancamentos, 0, 2, 4, 1);
    LbTotal = new QLabel(lista_.rotuloTotal(), titulos);
    lt->addWidget(LbTotal, 4, 2);
    lt->setColumnStretch(2, 1);
    raiz->addWidget(titulos);

    auto* cheque = new QGroupBox(this);
    auto* lc = new QGridLayout(cheque);
    lc->addWidget(new QLabel(QStringLiteral("Conta Corrente"), cheque), 0, 0);
    auto* conta = new QHBoxLayout;
    EdConta = digitos(cheque, 8);
    EdConta->setObjectName(QStringLiteral("EdConta"));
    EdConta->setMaximumWidth(100);
    SpConta = pesquisaSelecao(cheque);
    conta->addWidget(EdConta);
    conta->addWidget(SpConta);
    lc->addLayout(conta, 0, 1);
    LbConta = new QLabel(cheque);
    lc->addWidget(LbConta, 0, 2, 1, 2);
    lc->addWidget(new QLabel(QStringLiteral("Localidade"), cheque), 1, 0);
    EdLocalidade = new QLineEdit(configuracaoGlobal().municipio.trimmed(), cheque);
    EdLocalidade->setMaxLength(30);
    lc->addWidget(EdLocalidade, 1, 1);
    lc->addWidget(new QLabel(QStringLiteral("Nº do Cheque"), cheque), 1, 2);
    // The copies keep the number as six digits.
    EdNumCheque = digitos(cheque, 6);
    EdNumCheque->setObjectName(QStringLiteral("EdNumCheque"));
    lc->addWidget(EdNumCheque, 1, 3);
    lc->addWidget(new QLabel(QStringLiteral("Favorecido"), cheque), 2, 0);
    EdFavorecido = new QLineEdit(cheque);
    EdFavorecido->setMaxLength(40);
    lc->addWidget(EdFavorecido, 2, 1);
    lc->addWidget(new QLabel(QStringLiteral("Data de Emissão"), cheque), 2, 2);
    MaEdDataEmissao = campoDataSelecao(cheque);
    lc->addWidget(MaEdDataEmissao, 2, 3);
    raiz->addWidget(cheque);

    PnBaixa = new QGroupBox(this);
    auto* lb = new QGridLayout(PnBaixa);
    lb->addWidget(new QLabel(QStringLiteral("Tipo"), PnBaixa), 0, 0);
    auto* tipo = new QHBoxLayout;
    EdTipo = digitos(PnBaixa, 4);
    EdTipo->setObjectName(QStringLiteral("EdTipo"));
    EdTipo->setMaximumWidth(70);
    SpTipo = pesquisaSelecao(PnBaixa);
    tipo->addWidget(EdTipo);
    tipo->addWidget(SpTipo);
    lb->addLayout(tipo, 0, 1);
    lb->addWidget(new QLabel(QStringLiteral("Data da Baixa"), PnBaixa), 0, 2);
    MaEdDataBaixa = campoDataSelecao(PnBaixa);
    lb->addWidget(MaEdDataBaixa, 0, 3);
    lb->addWidget(new QLabel(QStringLiteral("Histórico Movimentação Bancária"), PnBaixa), 1, 0);
    edtHistorico = new QLineEdit(PnBaixa);
    edtHistorico->setMaxLength(40);
    lb->addWidget(edtHistorico, 1, 1, 1, 3);
    raiz->addWidget(PnBaixa);

    auto* opcoes = new QHBoxLayout;
    ChBoBaixaAutomatica = new QCheckBox(QStringLiteral("Baixa Automática"), this);
    ChBoVerso = new QCheckBox(QStringLiteral("Verso do Cheque"), this);
    ChBoAvulso = new QCheckBox(QStringLiteral("Cheque Avulso"), this);
    ChBoVisualiza = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    ChBoNominalBanco = new QCheckBox(QStringLiteral("Nominal ao Banco"), this);
    ChBoEmissaoFixa = new QCheckBox(QStringLiteral("Data de Emissão Fixa"), this);
    ChBoNominalBanco->hide();
    ChBoEmissaoFixa->hide();
    for (QCheckBox* c : {ChBoBaixaAutomatica, ChBoVerso, ChBoAvulso, ChBoVisualiza})
        opcoes->addWidget(c);
    opcoes->addStretch();
    raiz->addLayout(opcoes);

    LbStatus = new QLabel(this);
    raiz->addWidget(LbStatus);
    auto* botoes = new QHBoxLayout;
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnConfigura = new QPushButton(QStringLiteral("&Propriedades"), this);
    Office97Button1 = new QPushButton(QStringLiteral("&Configura"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    for (QPushButton* b : {BtnImprimir, BtnConfigura, Office97Button1, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(BtnAdiciona, &QPushButton::clicked, this, &TFrmSelecaoCheque::BtnAdicionaClick);
    connect(Button1, &QPushButton::clicked, this, &TFrmSelecaoCheque::Button1Click);
    connect(EdConta, &QLineEdit::editingFinished, this, &TFrmSelecaoCheque::EdContaExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmSelecaoCheque::SpContaClick);
    connect(EdTipo, &QLineEdit::editingFinished, this, &TFrmSelecaoCheque::EdTipoExit);
    connect(SpTipo, &QToolButton::clicked, this, &TFrmSelecaoCheque::SpTipoClick);
    connect(ChBoBaixaAutomatica, &QCheckBox::toggled, this, &TFrmSelecaoCheque::ChBoBaixaAutomaticaClick);
    connect(ChBoVerso, &QCheckBox::toggled, this, &TFrmSelecaoCheque::ChBoVersoClick);
    connect(ChBoAvulso, &QCheckBox::toggled, this, &TFrmSelecaoCheque::ChBoAvulsoClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmSelecaoCheque::BtnImprimirClick);
    ligarImpressora(this, BtnConfigura, Office97Button1);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(EdConta, [this](QKeyEvent& k) { return EdContaKeyDown(k); });
    teclas->on(EdTipo, [this](QKeyEvent& k) { return EdTipoKeyDown(k); });
    ChBoBaixaAutomaticaClick();
}

void TFrmSelecaoCheque::Executar(const QString& descricao, const QString& /*sistema*/, int tipo)
{
    TFrmSelecaoCheque form;
    if (tipo == 2 && descricao == QLatin1String("Cheque Avulso"))
        form.resize(form.width(), 260);
    ModalRunner::exec(form);
}

void TFrmSelecaoCheque::applyRequest(const Request& pedido)
{
    limparLista();
    if (pedido.titulo > 0)
        adicionarTitulo(pedido.titulo);
    for (int t : pedido.titulos.mid(0, 50))
        adicionarTitulo(t);
    // The portfolio's type, bound as the field's key, then checked against
    // the titles' company.
    if (!pedido.tipoCodigo.trimmed().isEmpty() && pedido.tipoRegistro > 0) {
        EdTipo->setText(pedido.tipoCodigo.trimmed());
        tipo_ = pedido.tipoRegistro;
        verificarEmpresa();
    }
}

void TFrmSelecaoCheque::showEvent(QShowEvent* event)
{
    if (!opcoesLidas_) {
        opcoesLidas_ = true;
        lerOpcoes();
        // The type the company's settings name for cheques.
        const QString tipo = ChequeIssue::tipoDoCheque(configuracaoGlobal().codigo);
        if (!tipo.isEmpty()) {
            EdTipo->setText(tipo);
            EdTipoExit();
        }
    }
    QDialog::showEvent(event);
}

void TFrmSelecaoCheque::done(int resultado)
{
    gravarOpcoes();
    QDialog::done(resultado);
}

void TFrmSelecaoCheque::lerOpcoes()
{
    const auto ler = [](QCheckBox* c, const char* chave) {
        c->setChecked(LerIni(kSecaoSelecaoCheque, QString::fromLatin1(chave), QStringLiteral("N"), kIni)
                          .trimmed()
                          .toUpper() == QLatin1String("S"));
    };
    ler(ChBoBaixaAutomatica, "ChBoBaixaAutomatica");
    ler(ChBoVerso, "ChBoVerso");
    ler(ChBoAvulso, "ChBoAvulso");
    ler(ChBoVisualiza, "ChBoVisualiza");
    ler(ChBoNominalBanco, "ChBoNominalBanco");
    ler(ChBoEmissaoFixa, "ChBoEmissaoFixa");
}

void TFrmSelecaoCheque::gravarOpcoes()
{
    const auto gravar = [](QCheckBox* c, const char* chave) {
        GravarIni(kSecaoSelecaoCheque, QString::fromLatin1(chave),
                  c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"), kIni);
    };
    gravar(ChBoBaixaAutomatica, "ChBoBaixaAutomatica");
    gravar(ChBoVerso, "ChBoVerso");
    gravar(ChBoAvulso, "ChBoAvulso");
    gravar(ChBoVisualiza, "ChBoVisualiza");
    gravar(ChBoNominalBanco, "ChBoNominalBanco");
    gravar(ChBoEmissaoFixa, "ChBoEmissaoFixa");
}

void TFrmSelecaoCheque::BtnAdicionaClick()
{
    const QString t = EdNumLancamento->text().trimmed();
    if (t.isEmpty())
        return;
    if (!lista_.adicionar(t.toInt()))
        return;
    EdNumLancamento->clear();
    listaMudou();
}

void TFrmSelecaoCheque::adicionarTitulo(int titulo)
{
    EdNumLancamento->setText(QString::number(titulo));
    BtnAdicionaClick();
}

void TFrmSelecaoCheque::Button1Click()
{
    QList<int> linhas;
    for (const QListWidgetItem* i : LiBoLancamentos->selectedItems())
        linhas << LiBoLancamentos->row(i);
    if (linhas.isEmpty())
        return;
    lista_.remover(linhas);
    listaMudou();
}

void TFrmSelecaoCheque::limparLista()
{
    LiBoLancamentos->selectAll();
    Button1Click();
    lista_.limpar();
    listaMudou();
}

void TFrmSelecaoCheque::listaMudou()
{
    LiBoLancamentos->clear();
    LiBoLancamentos->addItems(lista_.textos());
    LbTotal->setText(lista_.rotuloTotal());
    verificarEmpresa();
}

void TFrmSelecaoCheque::verificarEmpresa()
{
    empresaTitulos_ = lista_.empresa();
    // Titles of two companies: each is settled with its own type.
    const bool umaEmpresa = lista_.titulos().isEmpty() || !empresaTitulos_.isEmpty();
    if (!umaEmpresa) {
        EdTipo->clear();
        tipo_ = 0;
    }
    EdTipo->setEnabled(umaEmpresa);
    SpTipo->setEnabled(umaEmpresa);
}

void TFrmSelecaoCheque::EdContaExit()
{
    const QString codigo = EdConta->text().trimmed();
    if (codigo.isEmpty()) {
        LbConta->clear();
        return;
    }
    const std::optional<ChequeIssue::Conta> c = ChequeIssue::conta(codigo);
    if (!c || !mostrarConta(EdConta, LbConta)) {
        EdConta->clear();
        LbConta->clear();
        conta_ = 0;
        layout_ = -1;
        favorecidoPadrao_.clear();
        return;
    }
    conta_ = c->registro;
    EdNumCheque->setText(c->numeroProposto);
    // A cheque prints only on its own bank's layout.
    layout_ = c->layout;
    if (c->layout < 0) {
        favorecidoPadrao_.clear();
        if (focusWidget() != BtnSair)
            ExibirMensagem(1, QStringLiteral("Não existe Lay-Out cadastrado para esta conta, verifique!!!"),
                           PegarNomeModulo(), EdConta);
        return;
    }
    favorecidoPadrao_ = lista_.titulos().size() == 1 ? lista_.titulos().first().portador : c->descricaoLayout;
    EdFavorecido->setText(favorecidoPadrao_);
}

void TFrmSelecaoCheque::SpContaClick()
{
    const QString codigo = pesquisarContaCorrente();
    if (codigo.isEmpty())
        return;
    EdConta->setText(codigo);
    EdContaExit();
}

bool TFrmSelecaoCheque::EdContaKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpContaClick(); });
}

bool TFrmSelecaoCheque::EdTipoKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpTipoClick(); });
}

void TFrmSelecaoCheque::EdTipoExit()
{
    tipo_ = 0;
    const QString codigo = EdTipo->text().trimmed();
    verificarEmpresa();
    if (codigo.isEmpty())
        return;
    // A code is looked up in the titles' company, or in any when they have none.
    const QString padded = codigo.rightJustified(4, QLatin1Char('0'));
    if (const std::optional<int> t = ChequeIssue::tipo(padded, empresaTitulos_)) {
        tipo_ = *t;
        if (EdTipo->isEnabled())
            EdTipo->setText(padded);
        return;
    }
    Aviso(QStringLiteral("Tipo inválido!!!"));
    EdTipo->clear();
    if (EdTipo->isEnabled())
        EdTipo->setFocus();
}

void TFrmSelecaoCheque::SpTipoClick()
{
    verificarEmpresa();
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresaTitulos_, QStringLiteral("S"), registro);
    const int chave = registro.section(QLatin1Char(' '), 0, 0).toInt();
    if (chave <= 0) {
        EdTipo->clear();
        tipo_ = 0;
        return;
    }
    const QString escolhido = ChequeIssue::codigoDoTipo(chave);
    EdTipo->setText(escolhido);
    tipo_ = chave;
    EdTipo->setFocus();
}

void TFrmSelecaoCheque::ChBoBaixaAutomaticaClick()
{
    PnBaixa->setEnabled(ChBoBaixaAutomatica->isChecked());
}

void TFrmSelecaoCheque::ChBoVersoClick()
{
    if (ChBoVerso->isChecked())
        ChBoAvulso->setChecked(false);
    ChBoAvulso->setEnabled(!ChBoVerso->isChecked());
}

void TFrmSelecaoCheque::ChBoAvulsoClick()
{
    if (ChBoAvulso->isChecked())
        ChBoVerso->setChecked(false);
    ChBoVerso->setEnabled(!ChBoAvulso->isChecked());
}

void TFrmSelecaoCheque::BtnImprimirClick()
{
    const QString modulo = PegarNomeModulo();
    if (ChBoBaixaAutomatica->isChecked() && DataMuitoAntiga(10, MaEdDataBaixa->date())) {
        ExibirMensagem(0, QStringLiteral("Data de Baixa inválida."), QStringLiteral("KvMarlo"),
                       MaEdDataBaixa);
        return;
    }
    if (EdConta->text().trimmed().isEmpty()) {
        ExibirMensagem(1, QStringLiteral("Conta não Preenchida."), modulo, EdConta);
        return;
    }
    if (!ChequeIssue::contaDaEmpresa(EdConta->text(), configuracaoGlobal().codigo) &&
        MessageService::question(
            modulo, QStringLiteral("         #                      Atenção                   #\n\n\r"
                                   "Conta selecionada não pertence à empresa ATIVA!\r\r"
                                   "Deseja Continuar?")) != MessageButton::Yes)
        return;
    const QString numero = ChequeIssue::numeroNormalizado(EdNumCheque->text());
    if (numero.isEmpty()) {
        ExibirMensagem(1, QStringLiteral("Nº do Cheque inválido."), modulo, EdNumCheque);
        return;
    }
    if (conta_ > 0 && ChequeIssue::chequeEmitido(conta_, numero)) {
        ExibirMensagem(1, QStringLiteral("Cheque já Emitido."), modulo, EdNumCheque);
        return;
    }
    if (layout_ < 0) {
        ExibirMensagem(1, QStringLiteral("Não existe Lay-Out cadastrado para esta conta, verifique!!!"),
                       modulo, EdConta);
        return;
    }

    LbStatus->setText(QStringLiteral("Imprimindo Cheque"));
    const QList<ChequeIssue::Linha> linhas = lista_.linhas();
    reportgen::TfrmGeradorRelatorios gerador;
    ui::TCheque& cheque = gerador.Imprime1.Cheque;
    cheque.Cheque = true;
    cheque.PegadoBanco = false;
    cheque.Valor = lista_.total();
    cheque.Favorecido = EdFavorecido->text();
    cheque.Data = QDateTime(MaEdDataEmissao->date(), QTime(0, 0));
    cheque.LayOut = layout_;
    gerador.ChequeAvulso = ChBoAvulso->isChecked();
    if (ChBoVerso->isChecked()) {
        const QStringList verso = ChequeIssue::verso(linhas);
        cheque.VersoCheque1 = verso.at(0);
        cheque.VersoCheque2 = verso.at(1);
        cheque.VersoCheque3 = verso.at(2);
        cheque.VersoCheque4 = verso.at(3);
        cheque.VersoCheque5 = verso.at(4);
        cheque.VersoCheque6 = verso.at(5);
    }
    gerador.Imprime1.SaidaImpressao =
        ChBoVisualiza->isChecked() ? ui::TSaidaImpressao::siTela : ui::TSaidaImpressao::siImpressora;
    const bool impresso =
        gerador.Executar(EdLocalidade->text(), QStringLiteral("S"),
                         ChBoVerso->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    LbStatus->setText(QStringLiteral("Fim impressão Cheque"));
    if (!impresso) {
        LbStatus->clear();
        ExibirMensagem(1, gerador.chequeNaoImpresso(), modulo, nullptr);
        return;
    }

    ChequeIssue::Registro r;
    r.conta = conta_;
    r.numero = numero;
    r.portador = EdFavorecido->text().trimmed();
    r.dataBaixa = MaEdDataBaixa->date();
    r.localidade = EdLocalidade->text().trimmed();
    r.linhas = linhas;
    r.tipo = tipo_;
    if (const auto marca = ChequeIssue::tipo(EdTipo->text().trimmed(), QString()))
        r.tipoMarca = *marca;
    r.empresa = configuracaoGlobal().codigo;
    r.usuario = users::loggedUser().id();
    r.historico = edtHistorico->text();
    if (ChBoBaixaAutomatica->isChecked())
        for (const ChequeIssue::Linha& l : linhas) {
            const auto t = ChequeIssue::titulo(l.titulo);
            if (!t || t->baixado)
                continue;
            LbStatus->setText(QStringLiteral("Baixando Título"));
            if (MessageService::question(modulo,
                                         QStringLiteral("A impressão foi concluída com sucesso? Deseja "
                                                        "efetuar a Baixa Automática?")) == MessageButton::Yes)
                r.baixar.insert(l.titulo);
        }
    LbStatus->setText(QStringLiteral("Gravando último Cheque"));
    try {
        const ChequeIssue::Resultado res = ChequeIssue::registrar(r);
        for (const ChequeIssue::Falha& f : res.falhas)
            MessageService::error(modulo,
                                  QStringLiteral("Problemas na Baixa. Baixa não Efetuada\r") + f.mensagem);
    } catch (const ChequeIssue::ChequeJaEmitido&) {
        LbStatus->clear();
        ExibirMensagem(1, QStringLiteral("Cheque já Emitido."), modulo, EdNumCheque);
        return;
    } catch (const db::DatabaseError& e) {
        LbStatus->clear();
        ExibirMensagem(1, e.message(), modulo, nullptr);
        return;
    }
    LbStatus->clear();
    lista_.limpar();
    listaMudou();
    EdContaExit();
    EdFavorecido->clear();
    EdNumLancamento->setFocus();
}

}  // namespace kv::finance::bank
