#include "stock/forms/TfrmParamRelEstoque.h"
#include "stock/forms/RodapeRelatorio.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "stock/forms/CabecalhoEstoque.h"
#include "stock/forms/MensagemRelatorio.h"
#include "ui/WidgetTag.h"
#include "ui/forms/LastChoices.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/LoggedUser.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

const QString kSecao = QStringLiteral("TfrmParamRelEstoque");
const QString kLegenda = QStringLiteral("KvMarlo");

// Appends the new buttons to radios and checks the first entry of that list, not of the group. The
// list must therefore arrive empty: with leftovers, the new group would start with nothing
// selected and r[0] would still point to an older button. That is why the constructor clears r
// between calls.
QGroupBox* grupoDeRadios(QWidget* pai, const QString& titulo, const char* nome, const QStringList& itens,
                         QList<QRadioButton*>& radios, bool vertical = true)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(g)) : new QHBoxLayout(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        // The index makes each name unique inside the form, so the second button of rgOrdem is
        // rgOrdem_1.
        r->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(i));
        l->addWidget(r);
        radios << r;
    }
    radios.first()->setChecked(true);
    return g;
}

QStringList itensDaLista(const ui::TfrmListFilt* f)
{
    QStringList itens;
    for (int i = 0; i < f->lbItens->count(); ++i)
        itens << f->lbItens->item(i)->text().trimmed();
    return itens;
}

// Codes that do not parse as an int are dropped without notice, so "12", "x", " 7 " gives 12 and
// 7. The result can be shorter than the list on screen, and is empty when nothing parses.
QList<int> numeros(const QStringList& codigos)
{
    QList<int> v;
    for (const QString& c : codigos) {
        bool ok = false;
        const int n = c.trimmed().toInt(&ok);
        if (ok)
            v << n;
    }
    return v;
}

}  // namespace

TfrmParamRelEstoque::TfrmParamRelEstoque(QWidget* parent) : ui::TFormBase(parent)
{
    setObjectName(kSecao);
    setWindowTitle(QStringLiteral("Parâmetros Relatório - Estoque"));
    Frame1->hide();
    // A kind that is not a number would leave the reports without a code
    // column: the form says so and reads PR_CODIGO.
    const auto col = colunaRelatorioEstoque(configuracaoEmpresa().tipoCodigoCompras);
    coluna_ = col.value_or(QStringLiteral("PR_CODIGO"));
    if (!col)
        MessageService::warning(kLegenda, QStringLiteral("Tipo de código de produto de compras inválido: os "
                                                         "relatórios usarão o código do produto."));

    // A widget takes only one layout, so one already set by the base form is extended, and a new
    // one is made only when there is none or it is not vertical.
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    if (!raiz)
        raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    QList<QRadioButton*> r;
    topo->addWidget(grupoDeRadios(this, QStringLiteral(" Relatório "), "rgRelatorio",
                                  {QStringLiteral("Saldo"), QStringLiteral("Movimentação")}, r));
    rgRelatorioSaldo = r[0];
    rgRelatorioMov = r[1];
    r.clear();
    topo->addWidget(grupoDeRadios(this, QStringLiteral(" Agrupar por "), "rgrAgrupar",
                                  {QStringLiteral("Produto"), QStringLiteral("Empresa/Divisão/Grupo")}, r));
    rgrAgruparProduto = r[0];
    rgrAgruparGrupo = r[1];
    r.clear();
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* dl = new QGridLayout(datas);
    dl->addWidget(new QLabel(QStringLiteral("Inicial"), datas), 0, 0);
    MaDataI = novoCampoData(datas, QStringLiteral("MaDataI"));
    dl->addWidget(MaDataI, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Final"), datas), 1, 0);
    MaDataF = novoCampoData(datas, QStringLiteral("MaDataF"));
    dl->addWidget(MaDataF, 1, 1);
    topo->addWidget(datas);
    rgOrdem = grupoDeRadios(this, QStringLiteral(" Ordem "), "rgOrdem",
                            {QStringLiteral("Produto"), QStringLiteral("Data")}, r);
    rgOrdemProduto = r[0];
    rgOrdemData = r[1];
    r.clear();
    topo->addWidget(rgOrdem);
    raiz->addLayout(topo);

    auto* meio = new QHBoxLayout;
    gbMovimentacoes = new QGroupBox(QStringLiteral(" Exibir Movimentações "), this);
    gbMovimentacoes->setObjectName(QStringLiteral("gbMovimentacoes"));
    auto* ml = new QGridLayout(gbMovimentacoes);
    const auto caixa = [this, ml](const QString& texto, const char* nome, int linha, int coluna) {
        auto* c = new QCheckBox(texto, gbMovimentacoes);
        c->setObjectName(QLatin1String(nome));
        ml->addWidget(c, linha, coluna);
        return c;
    };
    cbMovEnt = caixa(QStringLiteral("Entrada"), "cbMovEnt", 0, 0);
    cbMovSai = caixa(QStringLiteral("Saída"), "cbMovSai", 1, 0);
    cbMovRet = caixa(QStringLiteral("Retorno"), "cbMovRet", 2, 0);
    cbMovAju = caixa(QStringLiteral("Ajuste"), "cbMovAju", 3, 0);
    cbMovInv = caixa(QStringLiteral("Inventário"), "cbMovInv", 0, 1);
    cbMovDev = caixa(QStringLiteral("Devolução"), "cbMovDev", 1, 1);
    cbMovTrf = caixa(QStringLiteral("Transferência"), "cbMovTrf", 2, 1);
    cbMovTod = caixa(QStringLiteral("Todos"), "cbMovTod", 3, 1);
    meio->addWidget(gbMovimentacoes);
    // The buttons go straight into the saldos member. Their order matters, because classe() turns
    // the position into the enum value.
    rgSaldo = grupoDeRadios(this, QStringLiteral("Saldos"), "rgSaldo",
                            {QStringLiteral("Positivo"), QStringLiteral("Negativo"), QStringLiteral("Acima Máximo"),
                             QStringLiteral("Abaixo Mínimo"), QStringLiteral("Todos")},
                            saldos);
    meio->addWidget(rgSaldo);
    auto* mensagem = new QGroupBox(QStringLiteral("Mensagem:"), this);
    auto* mel = new QVBoxLayout(mensagem);
    Mem_Mensagem = new QPlainTextEdit(mensagem);
    Mem_Mensagem->setObjectName(QStringLiteral("Mem_Mensagem"));
    mel->addWidget(Mem_Mensagem);
    meio->addWidget(mensagem, 1);
    raiz->addLayout(meio);

    auto* filtros = new QGridLayout;
    const auto frame = [this](ui::TTipPes tipo, const QString& titulo, const char* nome, int tamanho) {
        auto* f = new ui::TfrmListFilt(this);
        f->setObjectName(QLatin1String(nome));
        f->setTipPes(tipo);
        f->setTitulo(titulo);
        f->meText->setMaxLength(tamanho);
        return f;
    };
    frmEmpresa = frame(ui::TTipPes::Empresa, QStringLiteral(" Empresa "), "frmEmpresa", 4);
    frmDivisao = frame(ui::TTipPes::Divisao, QStringLiteral(" Divisão "), "frmDivisao", 5);
    frmMovimentacao = frame(ui::TTipPes::Movimentacao, QStringLiteral(" Movimentação "), "frmMovimentacao", 5);
    frmProduto = frame(ui::TTipPes::Produto, QStringLiteral(" Produtos "), "frmProduto", 13);
    filtros->addWidget(frmEmpresa, 0, 0);
    filtros->addWidget(frmDivisao, 0, 1);
    filtros->addWidget(frmMovimentacao, 1, 0);
    // The two radios get a parent of their own because Qt makes radio buttons exclusive among
    // siblings. Here rbProd and rbGrupo exclude each other and leave the other groups of the form
    // alone.
    auto* produto = new QWidget(this);
    auto* pl = new QVBoxLayout(produto);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* escolha = new QHBoxLayout;
    rbProd = new QRadioButton(QStringLiteral("Produto"), produto);
    rbProd->setObjectName(QStringLiteral("rbProd"));
    rbGrupo = new QRadioButton(QStringLiteral("Grupo"), produto);
    rbGrupo->setObjectName(QStringLiteral("rbGrupo"));
    rbProd->setChecked(true);
    escolha->addWidget(rbProd);
    escolha->addWidget(rbGrupo);
    escolha->addStretch();
    pl->addLayout(escolha);
    pl->addWidget(frmProduto);
    filtros->addWidget(produto, 1, 1);
    raiz->addLayout(filtros);
    // The items already listed stay, read as codes of the new kind.
    connect(rbGrupo, &QRadioButton::toggled, this, [this](bool grupo) {
        frmProduto->setTipPes(grupo ? ui::TTipPes::GrpProduto : ui::TTipPes::Produto);
    });

    const RodapeRelatorio rodape = novoRodapeRelatorio(this, raiz);
    impressora = rodape.impressora;
    BitBtnImprimir = rodape.imprimir;
    BitBtnSair = rodape.sair;

    // The dates, kinds, report and order keep their values in the profile too.
    for (QWidget* w : std::initializer_list<QWidget*>{rgRelatorioSaldo, rgRelatorioMov, MaDataI, MaDataF,
                                                      cbMovEnt, cbMovSai, cbMovRet, cbMovAju, cbMovInv, cbMovDev,
                                                      cbMovTrf, cbMovTod, rgOrdemProduto, rgOrdemData})
        setWidgetTag(w, 1);

    // One connection covers both directions: the two radios are exclusive, so choosing either of
    // them toggles rgRelatorioSaldo.
    connect(rgRelatorioSaldo, &QRadioButton::toggled, this, &TfrmParamRelEstoque::rgRelatorioClick);
    connect(cbMovTod, &QCheckBox::toggled, this, &TfrmParamRelEstoque::cbMovTodClick);
    for (QCheckBox* c : tiposMovimento())
        connect(c, &QCheckBox::toggled, this, &TfrmParamRelEstoque::cbMovOutroClick);
    // eventFilter() needs the focus events of these four widgets: the dates to fill in a default,
    // the radios to apply the report choice when focus leaves them.
    for (QWidget* w : std::initializer_list<QWidget*>{MaDataI, MaDataF, rgRelatorioSaldo, rgRelatorioMov})
        w->installEventFilter(this);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TfrmParamRelEstoque::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);

    // The stored values, each with the same effect as the user's change.
    habilitar();
    // The company code is appended to each key, so every company keeps its own set of choices.
    const QString empresa = configuracaoGlobal().codigo;
    const auto chave = [&empresa](const char* nome) { return (QLatin1String(nome) + empresa).toLatin1(); };
    // The array owns the bytes behind the constData() pointers passed below, so it must stay alive
    // during that call. Entries are matched by position: k[2] is the key of cbMovAju, and
    // inserting a key in the middle means renumbering the pairs after it.
    const QByteArray k[] = {chave("MaDataI"),  chave("MaDataF"),  chave("cbMovAju"), chave("cbMovTod"),
                            chave("cbMovEnt"), chave("cbMovSai"), chave("cbMovInv"), chave("cbMovTrf"),
                            chave("cbMovRet"), chave("cbMovDev"), chave("rgOrdem"),  chave("rgSaldo"),
                            chave("rgRelatorio")};
    ui::LembrarEscolhas(this, {{k[0].constData(), MaDataI},
                               {k[1].constData(), MaDataF},
                               {k[2].constData(), cbMovAju},
                               {k[3].constData(), cbMovTod},
                               {k[4].constData(), cbMovEnt},
                               {k[5].constData(), cbMovSai},
                               {k[6].constData(), cbMovInv},
                               {k[7].constData(), cbMovTrf},
                               {k[8].constData(), cbMovRet},
                               {k[9].constData(), cbMovDev},
                               {k[10].constData(), {rgOrdemProduto, rgOrdemData}},
                               {k[11].constData(), {saldos[0], saldos[1], saldos[2], saldos[3], saldos[4]}},
                               {k[12].constData(), {rgRelatorioSaldo, rgRelatorioMov}}});
    lerMensagemIni(kSecao, Mem_Mensagem);
    // The toggled signals fire only when a state really changes. A stored value equal to the
    // initial one runs no slot, so both rules are applied once more here to bring the enabled
    // states in line with what was loaded.
    habilitar();
    cbMovTodClick();
}

// The single movement kinds, without cbMovTod. The callers depend on that absence: with it in the
// list, cbMovTodClick() would untick the very box that was just ticked.
QList<QCheckBox*> TfrmParamRelEstoque::tiposMovimento() const
{
    return {cbMovEnt, cbMovSai, cbMovAju, cbMovInv, cbMovDev, cbMovTrf, cbMovRet};
}

// Sets the enabled states from the chosen report. The movement report uses the initial date, the
// kinds and the order, while the balance uses the balance class. MaDataF is not touched, since
// both reports need it. For the balance the order also goes back to Produto, so that a disabled
// group does not keep Data selected.
void TfrmParamRelEstoque::habilitar()
{
    const bool mov = rgRelatorioMov->isChecked();
    MaDataI->setEnabled(mov);
    gbMovimentacoes->setEnabled(mov);
    rgSaldo->setEnabled(!mov);
    rgOrdem->setEnabled(mov);
    if (!mov)
        rgOrdemProduto->setChecked(true);
}

// Applies a change of report, including the values it resets, and leaves the enabled states to
// habilitar(). The order returns to Produto in both cases.
void TfrmParamRelEstoque::rgRelatorioClick()
{
    rgOrdemProduto->setChecked(true);
    if (rgRelatorioMov->isChecked()) {
        rgrAgruparProduto->setChecked(true);
        // The parent of the radio is the group box made by grupoDeRadios(), so this disables both
        // grouping options at once. Movements are locked to grouping by product.
        rgrAgruparProduto->parentWidget()->setEnabled(false);
    } else {
        cbMovTod->setChecked(true);
        rgrAgruparProduto->parentWidget()->setEnabled(true);
    }
    habilitar();
}

void TfrmParamRelEstoque::cbMovTodClick()
{
    const bool todos = cbMovTod->isChecked();
    for (QCheckBox* c : tiposMovimento()) {
        if (todos)
            c->setChecked(false);
        c->setEnabled(!todos);
    }
}

void TfrmParamRelEstoque::cbMovOutroClick(bool marcado)
{
    if (marcado)
        cbMovTod->setChecked(false);
}

bool TfrmParamRelEstoque::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == MaDataI || watched == MaDataF)) {
        auto* e = static_cast<QLineEdit*>(watched);
        // A field counts as blank when only slashes and spaces are left. text() returns a copy, so
        // remove() does not alter the field. A half-typed date is not blank and is left for the
        // user to finish.
        if (!dataDigitada(e).isValid() && e->text().remove(QLatin1Char('/')).trimmed().isEmpty()) {
            const QDate hoje = QDate::currentDate();
            // On the 17th of a month, the initial date becomes the 1st of that month and the final
            // date the 17th.
            mostrarData(e, watched == MaDataI ? QDate(hoje.year(), hoje.month(), 1) : hoje);
        }
    } else if (event->type() == QEvent::FocusOut && (watched == rgRelatorioSaldo || watched == rgRelatorioMov)) {
        rgRelatorioClick();
    }
    // The event is passed on rather than consumed, so the widget still handles its own focus
    // change.
    return ui::TFormBase::eventFilter(watched, event);
}

void TfrmParamRelEstoque::closeEvent(QCloseEvent* event)
{
    // The message is written when the form closes, under the same section the constructor reads it
    // from.
    gravarMensagemIni(kSecao, Mem_Mensagem);
    ui::TFormBase::closeEvent(event);
}

// The button position is cast to the enum, so Abaixo Mínimo, at index 3, gives ClasseSaldo(3).
// Reordering the captions or the enum alone would print the wrong class.
ClasseSaldo TfrmParamRelEstoque::classe() const
{
    for (int i = 0; i < saldos.size(); ++i)
        if (saldos[i]->isChecked())
            return ClasseSaldo(i);
    return ClasseSaldo::Positivo;
}

// Reads the widgets into a plain value without validating anything; the dates may be invalid, and
// BitBtnImprimirClick() checks them. The balance class is not part of it and goes to the report
// separately.
FiltroRelatorioEstoque TfrmParamRelEstoque::filtro() const
{
    FiltroRelatorioEstoque f;
    f.movimentacao = rgRelatorioMov->isChecked();
    // Grouping applies to the balance only and ordering by date to movements only, so each flag is
    // tied to the report as well as to its radio.
    f.agruparGrupos = !f.movimentacao && rgrAgruparGrupo->isChecked();
    f.dataInicial = dataDigitada(MaDataI);
    f.dataFinal = dataDigitada(MaDataF);
    f.todos = cbMovTod->isChecked();
    const std::pair<QCheckBox*, char> letras[] = {{cbMovEnt, 'E'}, {cbMovSai, 'S'}, {cbMovAju, 'A'},
                                                  {cbMovInv, 'I'}, {cbMovDev, 'D'}, {cbMovTrf, 'T'},
                                                  {cbMovRet, 'R'}};
    for (const auto& [caixa, letra] : letras)
        if (caixa->isChecked())
            f.tipos += QLatin1Char(letra);
    f.ordemData = f.movimentacao && rgOrdemData->isChecked();
    f.empresas = frmEmpresa->codigos();
    f.divisoes = numeros(frmDivisao->codigos());
    f.movimentacoes = numeros(frmMovimentacao->codigos());
    f.porGrupo = rbGrupo->isChecked();
    // These numbers are product codes or group codes depending on porGrupo, so the two fields must
    // be read together.
    f.produtos = numeros(frmProduto->codigos());
    const auto empresas = users::loggedUser().empresas();
    f.todasEmpresas = empresas.todas;
    f.empresasDoUsuario = empresas.codigos;
    f.coluna = coluna_;
    return f;
}

// Movements print the period as both dates and the bare login; the balance prints only the final
// date and puts "Usuário: " before the login. The dates are the text as typed, so this is meant to
// run after they have been checked.
CabecalhoRelatorioEstoque TfrmParamRelEstoque::cabecalho() const
{
    CabecalhoRelatorioEstoque c;
    c.empresa = rotuloEmpresas(itensDaLista(frmEmpresa), frmEmpresa->codigos());
    c.divisao = rotuloDivisoes(itensDaLista(frmDivisao));
    c.processado = QStringLiteral("Processado por: ") + configuracaoEmpresa().tituloRelatorio;
    c.mensagem = Mem_Mensagem->toPlainText();
    CarregarLogoEmpresa(c.logotipo);
    const QString login = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    if (rgRelatorioMov->isChecked()) {
        c.periodo = MaDataI->text().trimmed() + QStringLiteral(" à ") + MaDataF->text().trimmed();
        c.usuario = login;
    } else {
        c.periodo = MaDataF->text().trimmed();
        c.usuario = QStringLiteral("Usuário: ") + login;
    }
    return c;
}

// Returns true only when the printer box accepts the pages. Invalid dates, a failed read and an
// empty result each return false, and nothing is printed.
bool TfrmParamRelEstoque::BitBtnImprimirClick()
{
    const FiltroRelatorioEstoque f = filtro();
    // Movements need both dates, the balance only the final one. For the balance the focus goes to
    // MaDataF, because MaDataI is disabled then and could not take it.
    if (f.movimentacao ? !f.dataInicial.isValid() || !f.dataFinal.isValid() : !f.dataFinal.isValid()) {
        MessageService::information(kLegenda, f.movimentacao ? QStringLiteral("Preencher intervalo de datas.")
                                                             : QStringLiteral("Preencher Data"));
        (f.movimentacao && !f.dataInicial.isValid() ? MaDataI : MaDataF)->setFocus();
        return false;
    }
    std::shared_ptr<ui::ReportStream> paginas;
    const bool lido = protegido([&] {
        // Emptiness is told before the class: a class that keeps no row
        // still prints the report. The rows are read as the pages are laid
        // out.
        const std::shared_ptr<ui::ReportDataSource> fonte =
            f.movimentacao ? fonteMovimentoEstoque(f, f.ordemData) : fonteSaldoEstoque(f);
        // Leaving the lambda here keeps paginas null while lido can still be true. That is how an
        // empty result is told apart from a failed read, and only the empty one shows the no-data
        // warning.
        if (!fonte->fetch(0))
            return;
        paginas = std::make_shared<ui::ReportStream>(
            f.movimentacao ? relatorioMovimentoEstoque(fonte, f.ordemData, cabecalho())
                           : relatorioSaldoEstoque(fonte, f.agruparGrupos, classe(), cabecalho()));
    });
    if (!lido)
        return false;
    if (!paginas) {
        MessageService::warning(kLegenda, QStringLiteral("Sem Dados Para Impressão Com Esta Pesquisa."));
        return false;
    }
    return impressora->entregar(paginas);
}

}  // namespace kv::stock
