/*
 * Carries the chosen items of a period into accounting, as entries posted online, records of a
 * text file or lines of a worksheet. Preparar checks the choices and fixes mode, period, companies
 * and account columns; only then does Executar do anything, and each run uses that preparation up.
 * Executar reads the settings, opens the marked sources, runs one routine per item and then closes
 * everything, whatever failed before. The routines are looked up by name in a shared table and
 * receive the integration object itself, through which they share its sources, log and output
 * lists. An error logged with RegistrarErro holds back the text file, while a source that cannot
 * be read keeps its error text for the result.
 */
#include "accounting/IntegracaoContabil.h"

#include "accounting/BaixasPagar.h"
#include "accounting/BaixasReceber.h"
#include "accounting/BaixasSimples.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/LeituraFontes.h"
#include "accounting/Mercantil.h"
#include "accounting/MovimentacaoBancaria.h"
#include "common/BusinessLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/StatementCache.h"
#include "db/Transaction.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace kv::accounting {

namespace {

// A failed read does not reach the caller: the source is left closed, with the error text and no
// rows. The selection is stored before the read, so it can still be inspected after a failure. On
// success aberta is not touched here and stays as limpar left it.
void icLer(FonteIntegracao& fonte, const SelecaoFonte& s)
{
    fonte.limpar();
    fonte.selecao = s;
    try {
        fonte.linhas = LinhasConsulta(s.sql, s.parametros, &fonte.valores);
    } catch (const std::exception& e) {
        fonte.aberta = false;
        fonte.erro = QString::fromUtf8(e.what());
        // The values are filled through a pointer and may already hold rows when the read fails;
        // both lists are emptied so that they keep matching row by row.
        fonte.linhas.clear();
        fonte.valores.clear();
    }
}

// Indexes the rows by the integer in the column `chave`, for localizar to find. A null code counts
// as 0. A failure leaves the table empty and closed, with its error text, instead of ending the
// run.
void icLerCodigos(CodigosIntegracao& codigos, const QString& sql, const char* chave)
{
    codigos = CodigosIntegracao();
    try {
        const QString coluna = QString::fromLatin1(chave);
        for (const QSqlRecord& linha : LinhasConsulta(sql, {}))
            codigos.porRegistro.insert(linha.value(coluna).toInt(), linha);
    } catch (const std::exception& e) {
        codigos.aberta = false;
        codigos.erro = QString::fromUtf8(e.what());
        codigos.porRegistro.clear();
    }
}

// A step of the run's end, which runs whatever failed before it: its error
// is the run's when the run has none yet.
void icPasso(ResultadoIntegracao& r, const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        if (r.erro.isEmpty())
            r.erro = QString::fromUtf8(e.what());
    }
}

// "(b.CECODEMP = :Empresa0 or ...) and ", the codes bound; `tabela` is the
// alias whose company column is compared.
QString icCondicaoEmpresas(const QStringList& empresas, QVariantMap& parametros, const QString& tabela = "b")
{
    // Two companies give "( b.CECODEMP = :Empresa0 or b.CECODEMP = :Empresa1 ) and ". The blanks
    // around each part keep the bare "or" apart from its neighbours. The trailing "and" obliges
    // the caller to add another condition after it, and an empty list gives no text at all, which
    // means no restriction by company.
    QStringList partes;
    for (int i = 0; i < empresas.size(); ++i) {
        const QString nome = QStringLiteral("Empresa%1").arg(i);
        partes << " " + tabela + ".CECODEMP = :" + nome + " ";
        parametros.insert(nome, empresas[i]);
    }
    return partes.isEmpty() ? QString() : "(" + partes.join(QStringLiteral("or")) + ") and ";
}

}  // namespace

// Gives a copy of the row, so it stays usable after FecharFontes has emptied the table; a code
// without a row gives nullopt, which the caller has to handle.
std::optional<QSqlRecord> CodigosIntegracao::localizar(int registro) const
{
    const auto it = porRegistro.constFind(registro);
    if (it == porRegistro.constEnd())
        return std::nullopt;
    return *it;
}

// The name is shown by the progress display and written in the log lines. The switch has no
// default, so a compiler can warn when a new item is left without a name.
QString NomeItem(ItemIntegracao item)
{
    switch (item) {
    case ItemIntegracao::ProvisaoFornecedor:
        return QString::fromUtf8("Provisão - Despesas");
    case ItemIntegracao::ProvisaoCliente:
        return QString::fromUtf8("Provisão - Receitas");
    case ItemIntegracao::BaixaFornecedor:
        return QStringLiteral("Baixa - Despesas");
    case ItemIntegracao::BaixaCliente:
        return QStringLiteral("Baixa - Receitas");
    case ItemIntegracao::MovimentacaoBancaria:
        return QString::fromUtf8("Movimentação Bancária");
    case ItemIntegracao::Mercantil:
        return QStringLiteral("Mercantil");
    }
    return {};
}

// Builds the query without running it. 'A' takes the loose movements, '*' takes these and both
// kinds of transfer, and any other letter is written into the SQL as the MB_TIPO of the transfers
// wanted. Without `contas` the account columns of both integration types are selected.
SelecaoFonte SelecaoMovimentacaoBancaria(char tipo, const QStringList& empresas, const QDate& inicial,
                                         const QDate& final_, const ColunasConta* contas)
{
    SelecaoFonte s;
    QStringList l;
    // The columns the movement reader takes: every column of the four
    // tables made each row of a period about five times as dear to read,
    // and the other integration type's account columns a tenth more.
    const QString colunasContas =
        contas ? QStringLiteral("c.%1, d.%2, d.%3, r.%4, r.%5")
                     .arg(contas->banco, contas->debitoDespesa, contas->creditoDespesa, contas->debitoReceita,
                          contas->creditoReceita)
               : QStringLiteral("c.CT_CTCTB, c.CT_CONTACOMPLETA, d.DS_CTDEB, d.DS_CTCRE, d.DS_CONTACOMPLETA, "
                                "d.DS_CONTACOMPLETACRED, r.RE_CTDEB, r.RE_CTCRE, r.RE_CONTACOMPLETA, "
                                "r.RE_CONTACOMPLETACRED");
    // The left joins keep a movement whose account, expense or revenue is missing; its columns
    // then come back null.
    l << "select b.MB_REGISTRO, b.MB_TIPO, b.MB_DATAEFETIVA, b.MB_VALOR, b.MB_HISTORICO, b.MB_TRANSF, "
         "c.CT_CODIGO, c.BC_CODIGO, " +
             colunasContas + " "
      << "from BANCOMOV b "
      << "  left join CONTAS c on (c.CT_REGISTRO = b.CT_REGISTRO) "
      << "  left join DESPESAS d on (d.DS_REGISTRO = b.DS_REGISTRO) "
      << "  left join RECEITAS r on (r.RE_REGISTRO = b.RE_REGISTRO) "
      << "where " + icCondicaoEmpresas(EmpresasDistintas(empresas), s.parametros)
      << "(b.MB_DATAEFETIVA between :DataInicial and :DataFinal) and "
      << "b.MB_ORIGEM = 'L' and ";
    // The movement save keeps the code it was not given as null.
    const QString avulsos = QStringLiteral(
        "(coalesce(b.RE_REGISTRO, 0) <> 0 or coalesce(b.DS_REGISTRO, 0) <> 0) and b.MB_TRANSF is null");
    // The two halves of '*' cannot overlap, since one wants MB_TRANSF filled and the other wants
    // it null. Transfers are limited to C and D because AbrirMovimentacaoBancaria later files
    // every transfer that is not C as D.
    if (tipo == '*')
        l << "((b.MB_TRANSF is not null and b.MB_TIPO in ('C', 'D')) or (" + avulsos + ")) ";
    else if (tipo == 'A')
        l << avulsos + " ";
    else
        l << QStringLiteral("b.MB_TRANSF is not null and b.MB_TIPO = '%1' ").arg(QLatin1Char(tipo));
    // The record number settles the order of movements of the same day, so that repeated runs give
    // them in the same sequence.
    l << "order by b.MB_DATAEFETIVA, b.MB_REGISTRO";
    s.parametros.insert("DataInicial", inicial);
    s.parametros.insert("DataFinal", final_);
    s.sql = l.join('\n');
    return s;
}

// Gives one row per note and combination of accounts, with the item values summed. Purchases are
// also split by the item's account and cost centre, so one purchase note can give several rows;
// sales are split by the operation's code instead.
SelecaoFonte SelecaoNotasMercantil(bool compras, const QStringList& empresas, const QDate& inicial,
                                   const QDate& final_)
{
    static const char* const kNatureza[] = {"IRRF",       "FRETE",   "SEGURO", "DESCONTO", "OUTRASDESP",
                                            "VALORSOPER", "VLROPER", "ICMS",   "IPI",      "ICMSRET",
                                            "ISS",        "PIS",     "COFINS"};
    // Thirteen names with three endings make 39 columns: IRRF, for example, gives na.IRRFCRED,
    // na.IRRFDEB and na.IRRFHIS. They are all grouped by, because they are selected without being
    // summed.
    QStringList natureza;
    for (const char* c : kNatureza)
        for (const char* fim : {"CRED", "DEB", "HIS"})
            natureza << QStringLiteral("na.%1%2").arg(QLatin1String(c), QLatin1String(fim));
    QStringList somas{"IT_VLRIRRF",     "IT_VLRFRETE",    "IT_VLRDESCONTO",   "IT_VLROUTRASDESP",
                      "IT_VLRSUBTOTAL", "IT_VLRICMS",     "IT_VLRIPI",        "IT_VLRRETIDA",
                      "IT_VLRISENTAS",  "IT_VLROUTRAS",   "IT_VLRISENTASIPI", "IT_VLROUTRASIPI",
                      "IT_VLRCOMISSAO", "IT_VLRUNITARIO", "IT_VLRISS",        "IT_VLRINSS",
                      "IT_VLRPIS",      "IT_VLRCOFINS"};
    // These three sums are selected for sales only, so a reader of purchase rows will not find the
    // columns.
    if (compras)
        for (const char* fora : {"IT_VLRFRETE", "IT_VLROUTRASDESP", "IT_VLRISS"})
            somas.removeAll(QLatin1String(fora));
    // Each sum takes the name of its own column, as in "sum(ni.IT_VLRICMS) as IT_VLRICMS", so that
    // the row can be read by the usual field name.
    QStringList colunasSoma;
    for (const QString& c : somas)
        colunasSoma << "sum(ni." + c + ") as " + c;
    // The emission is a moment of the day: the period and the grouping take
    // its date.
    QStringList chaves{"n.NF_NUMERO", "cast(n.NF_DTAEMISSAO as date)"};
    if (compras)
        chaves << "c.PL_CTA"
               << "c.FO_CONTACOMPLETA"
               << "ni.CTACONTABIL"
               << "ni.CENTROCUSTO";
    else
        chaves << "na.NO_CODIGO";
    // The note's total is a grouping key and not a sum: the join repeats it for each item, and a
    // note of 100.00 with three items would add up to 300.00.
    chaves << natureza << "n.NF_VLRTOTALNF";
    if (!compras)
        chaves << "n.NF_VLRSEGURO";
    QStringList colunas = chaves;
    // The alias goes only into the selected columns, while the grouping keeps the bare expression.
    // Index 1 is the date's place in `chaves`, so a key put in before it would have the wrong
    // column overwritten here.
    colunas[1] = "cast(n.NF_DTAEMISSAO as date) as NF_DTAEMISSAO";
    SelecaoFonte s;
    QStringList l;
    l << "select " + colunas.join(", ") + ", " + colunasSoma.join(", ");
    if (compras)
        l << "from NOTAENTRADA n left outer join FORNECEDORES c on (n.CFCODIGO = c.CFCODIGO) "
          << "  inner join NOTAENTRADAITENS ni on (n.NF_REGISTRO = ni.NF_REGISTRO) ";
    else
        l << "from NOTASAIDA n left outer join CLIENTES c on (n.CFCODIGO = c.CFCODIGO) "
          << "  inner join NOTASAIDAITENS ni on (n.NF_REGISTRO = ni.NF_REGISTRO) ";
    // The inner joins leave out a note without items or without its operation. The order goes by
    // column position: 2 is the date, 1 the number and, for purchases, 5 and 6 the item's account
    // and cost centre. Moving a key in `chaves` changes what these numbers sort by.
    l << "  inner join NATUREZAOPE na on (n.NO_REGISTRO = na.NO_REGISTRO) "
      << "where " + icCondicaoEmpresas(EmpresasDistintas(empresas), s.parametros, QStringLiteral("n"))
      << "(cast(n.NF_DTAEMISSAO as date) between :DataInicial and :DataFinal) "
      << "group by " + chaves.join(", ") << (compras ? "order by 2, 1, 5, 6" : "order by 2, 1");
    s.parametros.insert("DataInicial", inicial);
    s.parametros.insert("DataFinal", final_);
    s.sql = l.join('\n');
    return s;
}

// Describes the fields of a text layout, counted from 0, by name, type, first position, last
// position and size. Positions start at 1 and include both ends, so 24 to 72 is a size of 49. An
// index outside 0 to 2 gives an empty list.
QList<CampoLayout> DescricaoLayout(int indice)
{
    switch (indice) {
    case 0:
        return {{QString::fromUtf8("Dia/Mês"), "Texto", 1, 5, 5},
                {"Banco", "Inteiro", 6, 8, 3},
                {QString::fromUtf8("Conta Débito"), "Inteiro", 9, 23, 15},
                {QString::fromUtf8("Histórico de Débito"), "Texto", 24, 72, 49},
                {QString::fromUtf8("Conta Crédito"), "Inteiro", 73, 87, 15},
                {QString::fromUtf8("Histórico de Crédito"), "Texto", 88, 136, 49},
                {QString::fromUtf8("Valor do Lançamento"), QString::fromUtf8("Número"), 137, 152, 16}};
    case 1:
        return {{"Dia", "Inteiro", 1, 2, 2},
                {QString::fromUtf8("Mês"), "Inteiro", 3, 4, 2},
                {"Lote", "Inteiro", 5, 7, 3},
                {"Documento", "Texto", 8, 14, 7},
                {QString::fromUtf8("Conta Débito"), "Texto", 15, 32, 18},
                {QString::fromUtf8("Histórico de Débito 1"), "Texto", 33, 82, 50},
                {QString::fromUtf8("Histórico de Débito 2"), "Texto", 83, 132, 50},
                {QString::fromUtf8("Conta Crédito"), "Texto", 133, 150, 18},
                {QString::fromUtf8("Histórico de Crédito 1"), "Texto", 151, 200, 50},
                {QString::fromUtf8("Histórico de Crédito 2"), "Texto", 201, 250, 50},
                {QString::fromUtf8("Valor do Lançamento"), QString::fromUtf8("Número"), 251, 264, 14}};
    // This layout states sizes only; its first and last positions are all 0.
    case 2:
        return {{"Dia", "Inteiro", 0, 0, 2},
                {QString::fromUtf8("Conta Débito"), "Texto", 0, 0, 18},
                {QString::fromUtf8("Conta Crédito"), "Texto", 0, 0, 18},
                {QString::fromUtf8("Valor do Lançamento"), QString::fromUtf8("Número"), 0, 0, 14},
                {QString::fromUtf8("Histórico Contábil"), "Texto", 0, 0, 205}};
    default:
        return {};
    }
}

// Without a progress object the integration's own is used, so progresso_ is never null and is
// called without a test. An object passed in is held by plain pointer and has to outlive the
// integration.
IntegracaoContabil::IntegracaoContabil(ProgressoIntegracao* progresso)
    : progresso_(progresso ? progresso : &padrao_)
{
}

IntegracaoContabil::~IntegracaoContabil() = default;

namespace {

// The keys are the names that RotinaDoItem returns and AbrirFontes asks for. A name changed in one
// place only is not a compile error: the item is then logged as unavailable, or its source stays
// unread. The entries starting with "Abrir" fill sources, the others process an item.
QHash<QString, IntegracaoContabil::Rotina> icRotinasPadrao()
{
    return {{QStringLiteral("IntegrarBaixaDespesas"), &IntegrarBaixaDespesas},
            {QStringLiteral("IntegrarBaixaReceitas"), &IntegrarBaixaReceitas},
            {QStringLiteral("IntegrarMovimentacaoBancaria"), &IntegrarMovimentacaoBancaria},
            {QStringLiteral("IntegrarBaixaDespesasSimples"), &IntegrarBaixaDespesasSimples},
            {QStringLiteral("IntegrarBaixaReceitasSimples"), &IntegrarBaixaReceitasSimples},
            {QStringLiteral("AbrirProvisaoFornecedor"), &AbrirProvisaoFornecedor},
            {QStringLiteral("ProvFornecedor"), &ProvFornecedor},
            {QStringLiteral("AbrirProvisaoCliente"), &AbrirProvisaoCliente},
            {QStringLiteral("ProvCliente"), &ProvCliente},
            {QStringLiteral("ProvFornecedorSimples"), &ProvFornecedorSimples},
            {QStringLiteral("ProvClienteSimples"), &ProvClienteSimples},
            {QStringLiteral("AbrirNotas"), &AbrirNotas},
            {QStringLiteral("IntegrarMercantil"), &IntegrarMercantil}};
}

}  // namespace

// One table serves all integration objects and is handed out by reference, so an entry replaced
// through it holds for every later run until restaurarRotinas is called.
QHash<QString, IntegracaoContabil::Rotina>& IntegracaoContabil::rotinas()
{
    static QHash<QString, Rotina> tabela = icRotinasPadrao();
    return tabela;
}

// Assigns the whole table anew, which also drops entries added under other names.
void IntegracaoContabil::restaurarRotinas()
{
    rotinas() = icRotinasPadrao();
}

// Goes through RegistrarErro, so an item without a routine also holds back the text file of the
// whole run.
void IntegracaoContabil::RegistrarItemIndisponivel(ItemIntegracao item)
{
    RegistrarErro(LinhaLog(QStringLiteral("---"), QStringLiteral("----"), NomeItem(item),
                           QString::fromUtf8("Integração deste item ainda não disponível nesta versão.")));
}

// When the company has no configuration record the four fields keep the values they had. Executar
// takes them again from its own reading, so a change made between preparing and running counts.
void IntegracaoContabil::LerTipoPartida()
{
    const ConfiguracaoIntegracao c = LerConfiguracaoIntegracao(configuracaoGlobal().codigo);
    if (!c.existe)
        return;
    PartidaSimplesReceber = c.partidaSimplesReceber;
    PartidaSimplesPagar = c.partidaSimplesPagar;
    PartidaSimplesProvReceber = c.partidaSimplesProvReceber;
    PartidaSimplesProvPagar = c.partidaSimplesProvPagar;
}

// Returns the first choice found wrong, with the field to go back to where there is one, or
// nullopt when the run may start. preparada_ is set only at the very end, so a failed call leaves
// Executar refusing to run, even though escolhas and the type have already changed.
std::optional<FalhaEscolha> IntegracaoContabil::Preparar(const EscolhasIntegracao& e)
{
    preparada_ = false;
    escolhas = e;
    // Online posting takes type C whatever type was chosen. A type that is neither of the two
    // known names leaves it empty. The account columns follow from the type, so they are worked
    // out after it.
    if (e.modo == OnLine)
        TipoIntegracao = QStringLiteral("C");
    else if (e.tipo == QLatin1String("Korvane"))
        TipoIntegracao = QStringLiteral("C");
    else if (e.tipo == QLatin1String("Outros"))
        TipoIntegracao = QStringLiteral("O");
    else
        TipoIntegracao.clear();
    colunas = ColunasContaDoTipo(TipoIntegracao);

    if (e.modo == OnLine) {
        LocalFiscalTables& base = LocalFiscalTables::instance();
        bool achou = false;
        // A blank destination is never searched for and counts as not found. The table is given up
        // before the result is judged, so that an invalid company leaves it in the same state as a
        // valid one.
        if (base.AbrirArquivoEmpresa(1))
            achou = !e.destino.trimmed().isEmpty() &&
                    base.empresaPesquisa()->locate({QStringLiteral("CEcodemp")}, {e.destino.trimmed()}, true);
        base.AbrirArquivoEmpresa(2);
        if (!achou)
            return FalhaEscolha{QString::fromUtf8("Empresa destino inválida."), QStringLiteral("MaskEdit1")};
    }

    // The file is allowed until something fails: RegistrarErro and an unreadable source opened by
    // AbrirOutraFonte both turn this off.
    GerarArquivo = true;
    ModoSaida = e.modo;
    HistoricoTexto.clear();
    HistoricoTexto2.clear();
    LerConfiguracoes();

    if (auto falha = VerificarEscolhas(e.dataInicial, e.dataFinal, e.empresas, e.nomeDestino, e.modo))
        return falha;
    // The program's data directory is switched only after the other checks have passed, so a
    // refused choice does not move it.
    if (e.modo == OnLine) {
        if (e.caminhoDados.trimmed().isEmpty())
            return FalhaEscolha{
                QString::fromUtf8("Não foi possível efetuar a integração: o diretório está em branco."),
                QString()};
        configuracaoGlobal().dados = e.caminhoDados.trimmed();
    }
    dataInicial = DataDigitada(e.dataInicial);
    dataFinal = DataDigitada(e.dataFinal);
    // Each company becomes a condition and a bound parameter of the queries, so repeated codes are
    // dropped first.
    empresas = EmpresasDistintas(e.empresas);
    preparada_ = true;
    return std::nullopt;
}

// Gives the key under which RodarItem looks up the routine. The worksheet always takes the simple
// form for settlements: with PartidaSimplesPagar "N" and the worksheet mode the result is
// IntegrarBaixaDespesasSimples. Provisions follow their own setting alone, and the last two items
// have a single routine.
QString IntegracaoContabil::RotinaDoItem(ItemIntegracao item) const
{
    const bool planilhaModo = ModoSaida == PlanilhaContabil;
    switch (item) {
    case ItemIntegracao::ProvisaoFornecedor:
        return PartidaSimplesProvPagar == QLatin1String("S") ? "ProvFornecedorSimples" : "ProvFornecedor";
    case ItemIntegracao::ProvisaoCliente:
        return PartidaSimplesProvReceber == QLatin1String("S") ? "ProvClienteSimples" : "ProvCliente";
    case ItemIntegracao::BaixaFornecedor:
        return PartidaSimplesPagar != QLatin1String("S") && !planilhaModo ? "IntegrarBaixaDespesas"
                                                                          : "IntegrarBaixaDespesasSimples";
    case ItemIntegracao::BaixaCliente:
        return PartidaSimplesReceber != QLatin1String("S") && !planilhaModo ? "IntegrarBaixaReceitas"
                                                                            : "IntegrarBaixaReceitasSimples";
    case ItemIntegracao::MovimentacaoBancaria:
        return QStringLiteral("IntegrarMovimentacaoBancaria");
    case ItemIntegracao::Mercantil:
        return QStringLiteral("IntegrarMercantil");
    }
    return {};
}

void IntegracaoContabil::RegistrarErro(const QString& linha)
{
    log << linha;
    GerarArquivo = false;
}

// For lines that inform without being errors: the text file is still written.
void IntegracaoContabil::RegistrarLinha(const QString& linha)
{
    log << linha;
}

void IntegracaoContabil::RegistrarPlanilha(const QStringList& linhas)
{
    planilha << linhas;
}

// Records are only gathered here and reach the disk after the last item, which is how an error in
// a late item can still hold back the records of the earlier ones.
void IntegracaoContabil::RegistrarTexto(const QString& registro)
{
    registrosTexto << registro;
}

// Settlements wait here until the output exists; Executar stores them as exported only when the
// file was written or a worksheet run ended without error.
void IntegracaoContabil::RegistrarExportadas(const QList<LinhaExportada>& linhas)
{
    baixasExportadas << linhas;
}

void IntegracaoContabil::LerFonte(FonteIntegracao& fonte, const SelecaoFonte& selecao)
{
    icLer(fonte, selecao);
}

// Expenses and revenues are listed apart from their settlements because ItemPodeRodar does not
// look at them: the item runs even when its codes could not be read, and the failure shows up
// here.
QList<FalhaFonte> IntegracaoContabil::FalhasFontes() const
{
    QList<FalhaFonte> out;
    if (!ProvisaoPagar.aberta)
        out << FalhaFonte{QString::fromUtf8("Provisão Despesas"), ProvisaoPagar.erro};
    if (!ProvisaoReceber.aberta)
        out << FalhaFonte{QString::fromUtf8("Provisão Receitas"), ProvisaoReceber.erro};
    if (!BaixasPagar.aberta)
        out << FalhaFonte{QStringLiteral("Baixa Fornecedor"), BaixasPagar.erro};
    if (!Despesas.aberta)
        out << FalhaFonte{QStringLiteral("Despesas"), Despesas.erro};
    if (!BaixasReceber.aberta)
        out << FalhaFonte{QStringLiteral("Baixa Clientes"), BaixasReceber.erro};
    if (!Receitas.aberta)
        out << FalhaFonte{QStringLiteral("Receitas"), Receitas.erro};
    if (!Notas.aberta)
        out << FalhaFonte{QStringLiteral("Vendas/Compras"), Notas.erro};
    return out;
}

void IntegracaoContabil::LerDespesas()
{
    if (despesasLidas_)
        return;
    // Set before the read, so that a failure is not tried again in the same run; AbrirFontes
    // clears it for the next one.
    despesasLidas_ = true;
    // The code view has no account columns: they come from the codes' table.
    icLerCodigos(
        Despesas,
        QStringLiteral("select v.*, d.DS_CTDEB, d.DS_CTCRE, d.DS_CONTACOMPLETA, d.DS_CONTACOMPLETACRED, "
                       "d.DS_LIB_PELOVLRLIQUIDO, d.DS_LIBERACONTABILIDADE, d.DS_REGIMECAIXA "
                       "from Sp_Vw_Despesas v "
                       "left join DESPESAS d on (d.DS_REGISTRO = v.DS_REGISTRO)"),
        "DS_REGISTRO");
}

// An unmarked item leaves its source empty, and the expense codes are read only when the
// settlements could be.
void IntegracaoContabil::AbrirBaixasPagar()
{
    BaixasPagar.limpar();
    if (!escolhas.baixaFornecedor)
        return;
    // The templates decide which columns are selected, so the configuration and registrosDasPartes
    // must have been read before this point.
    icLer(BaixasPagar, SelecaoBaixasPagar(empresas, dataInicial, dataFinal, ModoSaida == PlanilhaContabil,
                                          HistoricoLeColunasDoModelo(configuracao.modelos), &colunas,
                                          &registrosDasPartes));
    if (!BaixasPagar.aberta)
        return;
    maximoTotal_ += BaixasPagar.quantidade();
    LerDespesas();
}

// Works as LerDespesas does, with its own flag: at most one read per run, whether or not it
// succeeds.
void IntegracaoContabil::LerReceitas()
{
    if (receitasLidas_)
        return;
    receitasLidas_ = true;
    icLerCodigos(
        Receitas,
        QStringLiteral("select v.*, r.RE_CTDEB, r.RE_CTCRE, r.RE_CONTACOMPLETA, r.RE_CONTACOMPLETACRED "
                       "from Sp_Vw_Receitas v left join RECEITAS r on (r.RE_REGISTRO = v.RE_REGISTRO)"),
        "RE_REGISTRO");
}

void IntegracaoContabil::AbrirBaixasReceber()
{
    BaixasReceber.limpar();
    if (!escolhas.baixaCliente)
        return;
    icLer(BaixasReceber, SelecaoBaixasReceber(empresas, dataInicial, dataFinal, ModoSaida == PlanilhaContabil,
                                              HistoricoLeColunasDoModelo(configuracao.modelos), &colunas,
                                              &registrosDasPartes));
    if (!BaixasReceber.aberta)
        return;
    maximoTotal_ += BaixasReceber.quantidade();
    LerReceitas();
}

// Fills the three movement sources from one read. They share its outcome, so a failure closes all
// three with the same error text.
void IntegracaoContabil::AbrirMovimentacaoBancaria()
{
    for (FonteIntegracao* f : {&MovimentacaoTransfC, &MovimentacaoTransfD, &MovimentacaoAvulsos})
        f->limpar();
    if (!escolhas.bancoMov)
        return;
    // The three kinds are read by one selection and shared out in its
    // order: each selection of its own scanned the period's movements again.
    FonteIntegracao todos;
    icLer(todos, SelecaoMovimentacaoBancaria('*', empresas, dataInicial, dataFinal, &colunas));
    const QList<std::pair<FonteIntegracao*, char>> fontes = {
        {&MovimentacaoTransfC, 'C'}, {&MovimentacaoTransfD, 'D'}, {&MovimentacaoAvulsos, 'A'}};
    for (const auto& [f, tipo] : fontes) {
        f->aberta = todos.aberta;
        f->erro = todos.erro;
        // The source's own selection is recorded without being run; the rows it describes are
        // shared out below.
        f->selecao = SelecaoMovimentacaoBancaria(tipo, empresas, dataInicial, dataFinal, &colunas);
    }
    // The kept values can be used by row index only when there is one entry per row; otherwise
    // each value is read from the record.
    const bool comValores = todos.valores.size() == todos.linhas.size();
    // All rows have the same columns, so the positions are looked up once, on the first row. With
    // no rows they stay at -1 and the loop below does not run.
    const int transf =
        todos.linhas.isEmpty() ? -1 : todos.linhas.first().indexOf(QStringLiteral("MB_TRANSF"));
    const int tipo = todos.linhas.isEmpty() ? -1 : todos.linhas.first().indexOf(QStringLiteral("MB_TIPO"));
    for (qsizetype i = 0; i < todos.linhas.size(); ++i) {
        const QSqlRecord& m = todos.linhas[i];
        // By the values kept beside the row: the record's own copies each
        // column's description at every read.
        const auto valor = [&](int coluna) {
            return comValores && coluna >= 0 && coluna < todos.valores[i].size() ? todos.valores[i][coluna]
                                                                                 : m.value(coluna);
        };
        // MB_TRANSF is tested first because a loose movement can also have type C or D and must
        // not be taken for a transfer.
        FonteIntegracao* f = valor(transf).isNull()                         ? &MovimentacaoAvulsos
                             : valor(tipo).toString() == QLatin1String("C") ? &MovimentacaoTransfC
                                                                            : &MovimentacaoTransfD;
        f->linhas << m;
        if (comValores)
            f->valores << todos.valores[i];
    }
    // Debit transfers do not count towards the progress: 3 credits, 3 debits and 2 loose movements
    // add 5.
    maximoTotal_ += MovimentacaoTransfC.quantidade() + MovimentacaoAvulsos.quantidade();
}

// Opens a source through the routine registered under `nome`, which has to fill that same `fonte`,
// since its state is read right after the call. An unmarked item or a missing routine leaves the
// source just cleared.
void IntegracaoContabil::AbrirOutraFonte(const char* nome, FonteIntegracao& fonte, bool marcado)
{
    fonte.limpar();
    if (!marcado)
        return;
    const auto it = rotinas().constFind(QString::fromLatin1(nome));
    // An entry can exist and still be empty, which is why it is tested as well before the call.
    if (it == rotinas().constEnd() || !*it)
        return;
    (*it)(*this);
    // A source that could not be read holds the file back.
    if (!fonte.aberta)
        GerarArquivo = false;
    maximoTotal_ += fonte.quantidade();
}

// Resets the count, the codes and their flags before any source is opened, because opening the
// settlements reads the codes and adds to the count. The total is announced once, when all sources
// are known.
void IntegracaoContabil::AbrirFontes()
{
    maximoTotal_ = 0;
    registrosDasPartes = LerRegistrosDasPartes();
    Despesas = CodigosIntegracao();
    despesasLidas_ = false;
    Receitas = CodigosIntegracao();
    receitasLidas_ = false;
    AbrirOutraFonte("AbrirProvisaoFornecedor", ProvisaoPagar, escolhas.provisaoFornecedor);
    AbrirOutraFonte("AbrirProvisaoCliente", ProvisaoReceber, escolhas.provisaoCliente);
    AbrirBaixasPagar();
    AbrirBaixasReceber();
    AbrirMovimentacaoBancaria();
    // AbrirOutraFonte clears only the source it is given, so the purchases are cleared here,
    // before the routine that opens the notes runs; their rows are added to the total separately
    // for the same reason.
    NotasCompras.limpar();
    AbrirOutraFonte("AbrirNotas", Notas, escolhas.mercantil);
    maximoTotal_ += NotasCompras.quantidade();
    progresso_->maximoTotal(maximoTotal_);
}

// An item runs when it is marked and its source could be read. `marcado` reports the first part
// alone, so that a caller can tell an unmarked item from an unreadable one.
bool IntegracaoContabil::ItemPodeRodar(ItemIntegracao item, bool& marcado) const
{
    switch (item) {
    case ItemIntegracao::ProvisaoFornecedor:
        marcado = escolhas.provisaoFornecedor;
        return marcado && ProvisaoPagar.aberta;
    case ItemIntegracao::ProvisaoCliente:
        marcado = escolhas.provisaoCliente;
        return marcado && ProvisaoReceber.aberta;
    case ItemIntegracao::BaixaFornecedor:
        marcado = escolhas.baixaFornecedor;
        return marcado && BaixasPagar.aberta;
    case ItemIntegracao::BaixaCliente:
        marcado = escolhas.baixaCliente;
        return marcado && BaixasReceber.aberta;
    case ItemIntegracao::MovimentacaoBancaria:
        marcado = escolhas.bancoMov;
        // The loose movements need no test of their own: they come from the same read as the
        // transfers and share its state.
        return marcado && MovimentacaoTransfC.aberta && MovimentacaoTransfD.aberta;
    case ItemIntegracao::Mercantil:
        marcado = escolhas.mercantil;
        return marcado && Notas.aberta;
    }
    return false;
}

// Runs one item, or does nothing when it cannot run. ItemInterrompido ends this item only; any
// other exception goes up to Executar and the remaining items are not run.
void IntegracaoContabil::RodarItem(ItemIntegracao item)
{
    bool marcado = false;
    if (!ItemPodeRodar(item, marcado))
        return;
    const QString nome = RotinaDoItem(item);
    const auto it = rotinas().constFind(nome);
    if (it == rotinas().constEnd() || !*it) {
        RegistrarItemIndisponivel(item);
        return;
    }
    int maximo = 0;
    switch (item) {
    case ItemIntegracao::ProvisaoFornecedor:
        maximo = ProvisaoPagar.quantidade();
        break;
    case ItemIntegracao::ProvisaoCliente:
        maximo = ProvisaoReceber.quantidade();
        break;
    case ItemIntegracao::BaixaFornecedor:
        maximo = BaixasPagar.quantidade();
        break;
    case ItemIntegracao::BaixaCliente:
        maximo = BaixasReceber.quantidade();
        break;
    case ItemIntegracao::MovimentacaoBancaria:
        maximo = MovimentacaoTransfC.quantidade();
        break;
    case ItemIntegracao::Mercantil:
        maximo = Notas.quantidade() + NotasCompras.quantidade();
        break;
    }
    progresso_->inicioItem(NomeItem(item), maximo);
    try {
        (*it)(*this);
    } catch (const ItemInterrompido&) {
        // Logged where it failed; the entries before it stay.
    }
    // Postagem exists only in an online run. Writing after each item also keeps the entries made
    // before an interruption.
    if (Postagem)
        Postagem->gravar();
}

// Frees the rows but leaves aberta and erro as they are, so the state of each source can still be
// asked after the run.
void IntegracaoContabil::FecharFontes()
{
    for (FonteIntegracao* f : {&BaixasPagar, &BaixasReceber, &MovimentacaoTransfC, &MovimentacaoTransfD,
                               &MovimentacaoAvulsos, &ProvisaoPagar, &ProvisaoReceber, &Notas, &NotasCompras})
        f->linhas.clear();
    Despesas.porRegistro.clear();
    Receitas.porRegistro.clear();
}

// Runs what Preparar accepted and returns the outcome, with failures of the items and of the
// closing steps as text in the result. The closing steps follow the try block, so they also run
// after an error in it.
ResultadoIntegracao IntegracaoContabil::Executar()
{
    ResultadoIntegracao r;
    // Events are handled while a run is going on, and one of them may ask for another run;
    // rodando_ makes that call return a result not marked as executed.
    if (!preparada_ || rodando_)
        return r;
    preparada_ = false;
    rodando_ = true;
    r.executada = true;
    r.planilha = ModoSaida == PlanilhaContabil;
    log.clear();
    planilha.clear();
    registrosTexto.clear();
    baixasExportadas.clear();
    // The run reads the database (the settings, the selections, each
    // title's lines and split rows) and writes there only, at its end, the
    // settlements a text file or the worksheet gave out. The reads share one
    // transaction (each transaction's start writes the database's header
    // page), and a statement asked again for the next title runs as prepared
    // for the first instead of being prepared anew.
    std::optional<db::Transaction> leitura{std::in_place};
    // Declared after the transaction, and so destroyed before it on any way out, because the
    // prepared statements belong to the reads made inside it.
    std::optional<db::PreparedReads> preparadas{std::in_place};
    configuracao = LerConfiguracaoIntegracao(configuracaoGlobal().codigo);
    if (configuracao.existe) {
        PartidaSimplesReceber = configuracao.partidaSimplesReceber;
        PartidaSimplesPagar = configuracao.partidaSimplesPagar;
        PartidaSimplesProvReceber = configuracao.partidaSimplesProvReceber;
        PartidaSimplesProvPagar = configuracao.partidaSimplesProvPagar;
    }
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    const bool online = ModoSaida == OnLine;
    // Remembers whether this function opened the chart of accounts for posting. planoAberto_ does
    // the same for PlanoDeContas, so each opening is matched by its own closing.
    bool planoAberto = false;
    try {
        if (online) {
            planoAberto = contabil.AbrirArquivoPlanoContas(1);
            DadosDestino = std::make_unique<TEmpresaDados>();
            DadosDestino->CodigoEmpresa = escolhas.destino.trimmed();
            DadosDestino->Carregar();
            Postagem = std::make_unique<PostagemContabil>(
                DadosDestino->NiveisPlano, DadosDestino->PlanoConfigurado == QLatin1String("True"));
            // The time given to the posting is the database server's, not the workstation's;
            // rdb$database is Firebird's one-row table.
            QSqlQuery relogio = db::executeStatement(
                db::connection(), QStringLiteral("select current_timestamp from rdb$database"));
            if (db::nextRow(relogio))
                Postagem->registrarEscritaEm(relogio.value(0).toDateTime());
        }
        AbrirFontes();
        // An online run has no provisions, even when they are marked. The items run in the order
        // listed.
        const QList<ItemIntegracao> itens =
            online
                ? QList<ItemIntegracao>{ItemIntegracao::BaixaFornecedor, ItemIntegracao::BaixaCliente,
                                        ItemIntegracao::MovimentacaoBancaria, ItemIntegracao::Mercantil}
                : QList<ItemIntegracao>{ItemIntegracao::ProvisaoFornecedor,   ItemIntegracao::ProvisaoCliente,
                                        ItemIntegracao::BaixaFornecedor,      ItemIntegracao::BaixaCliente,
                                        ItemIntegracao::MovimentacaoBancaria, ItemIntegracao::Mercantil};
        for (ItemIntegracao item : itens)
            RodarItem(item);
        // Tested after all items have run, so one logged error in any of them is enough to hold
        // the file back. The range test needs the three layouts to be consecutive in their
        // enumeration.
        if (ModoSaida >= TextoLayout1 && ModoSaida <= TextoLayout3 && GerarArquivo) {
            QString erro;
            r.arquivoGravado = GravarArquivoIntegracao(escolhas.caminhoTexto, registrosTexto, &erro);
            if (!r.arquivoGravado)
                r.erroArquivo = erro;
        }
    } catch (const IntegracaoInterrompida&) {
        // Logged where the tables could not be held.
    } catch (const std::exception& e) {
        r.erro = QString::fromUtf8(e.what());
    }
    // The prepared statements are let go before the transaction they were used in is ended.
    preparadas.reset();
    // Committed rather than rolled back, so that whatever the events handled
    // during the run wrote on the connection, and so joined it, is kept.
    icPasso(r, [&leitura] { leitura->commit(); });
    // The shared reading is over before the exported settlements are stored below, so that write
    // is not part of it.
    leitura.reset();
    // What the other software was given: the file written, or the
    // worksheet of a run that ended.
    if (r.arquivoGravado || (ModoSaida == PlanilhaContabil && r.erro.isEmpty()))
        icPasso(r, [this] { GuardarBaixasExportadas(baixasExportadas); });
    // The end of the run, whatever happened above: what was posted is
    // written and the tables given up.
    if (Postagem) {
        icPasso(r, [this] { Postagem->gravar(); });
        // What the run wrote is checked against itself: the balances of
        // every month it posted in against the sum of that month's entries.
        icPasso(r, [this] {
            // Each difference is logged as an error line, so this has to come before the log is
            // copied into the result. Postagem is released only after the check, which still needs
            // it.
            for (const QString& l : Postagem->conferirSaldos())
                RegistrarErro(l);
        });
        Postagem.reset();
    }
    if (online) {
        contabil.UsoLancamentos() = 0;
        contabil.lancamentos().fechar();
    }
    // Events are handled while rodando_ is still set, so none of them can start a new run before
    // this one has been taken apart.
    progresso_->processarEventos();
    r.log = log;
    r.linhasPlanilha = planilha;
    r.falhas = FalhasFontes();
    FecharFontes();
    // The chart object is released before the table it was opened for is closed, and the table is
    // closed only if PlanoDeContas opened it.
    plano_.reset();
    if (planoAberto_) {
        contabil.AbrirArquivoPlanoContas(2);
        planoAberto_ = false;
    }
    if (online) {
        DadosDestino.reset();
        if (planoAberto)
            contabil.AbrirArquivoPlanoContas(2);
    }
    rodando_ = false;
    return r;
}

// Built on the first request and kept for the later ones. The reference holds only until the end
// of Executar, which releases the object, so it must not be stored beyond the run.
const PostagemContabil& IntegracaoContabil::PlanoDeContas()
{
    if (!plano_) {
        LocalAccountingTables& contabil = LocalAccountingTables::instance();
        // A chart already open, as in an online run that opened it, is left alone and planoAberto_
        // stays false, so that the end of the run does not close it a second time.
        if (!contabil.TaPlanoPesq()->active())
            planoAberto_ = contabil.AbrirArquivoPlanoContas(1);
        TEmpresaDados dados;
        // Without a destination company, as a text file or worksheet run may have, the account
        // levels are those of the program's current company.
        dados.CodigoEmpresa =
            escolhas.destino.trimmed().isEmpty() ? configuracaoGlobal().codigo : escolhas.destino.trimmed();
        dados.Carregar();
        plano_ = std::make_unique<PostagemContabil>(dados.NiveisPlano,
                                                    dados.PlanoConfigurado == QLatin1String("True"));
    }
    return *plano_;
}

std::optional<ui::EmpresaEscolhida> EmpresaDeOrigem(const QString& codigo)
{
    return ui::CompanyChoice::buscar(codigo);
}

QList<ui::EmpresaEscolhida> EmpresasDeOrigem()
{
    return ui::CompanyChoice::listar();
}

}  // namespace kv::accounting
