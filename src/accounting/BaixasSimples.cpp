#include "accounting/BaixasSimples.h"

#include "accounting/BaixasCanceladas.h"

#include "accounting/BaixaLote.h"
#include "accounting/HistoryTemplates.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/IntegrationSettings.h"
#include "common/BusinessLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/Formatting.h"

#include <QSqlField>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace kv::accounting {

namespace {

bool psDado(const QString& conta) { return !conta.trimmed().isEmpty(); }
bool psPresente(const QString& conta) { return !conta.isEmpty(); }
QString psOu(const QString& conta, const QString& alternativa)
{
    return psDado(conta) ? conta.trimmed() : alternativa.trimmed();
}

const std::array<const char*, 3> kNomesSimples = {"Juros", "Multa", "Desconto"};

}  // namespace

ContasPartidaSimples RegraPagarSimples(const Decimal& valor, const QString& deb, const QString& cre, bool desconto,
                                       const QString& banco, const QString& fornecedor)
{
    if (valor.sign() < 0)
        return {psOu(deb, banco), psOu(cre, banco), -valor};
    if (psPresente(deb) && psPresente(cre)) {
        if (deb != cre)
            return {psOu(deb, fornecedor), psOu(cre, banco), valor};
        return {psOu(deb, banco), psOu(cre, banco), valor};
    }
    const QString credito = psPresente(cre) ? cre.trimmed() : banco.trimmed();
    return {psOu(deb, desconto ? banco : fornecedor), credito, valor};
}

ContasPartidaSimples RegraReceberSimples(const Decimal& valor, const QString& deb, const QString& cre, bool desconto,
                                         const QString& banco, const QString& cliente)
{
    if (valor.sign() < 0)
        return {psOu(deb, banco), psOu(cre, banco), -valor};
    if (!psPresente(deb) && !psPresente(cre))
        return desconto ? ContasPartidaSimples{cliente.trimmed(), banco.trimmed(), valor}
                        : ContasPartidaSimples{banco.trimmed(), cliente.trimmed(), valor};
    return {psOu(deb, banco), psOu(cre, banco), valor};
}

namespace {

class BaixasSimples {
public:
    // `provisao`: the titles issued in the period, booked at their issue
    // date, in place of the settled ones at their settlement date.
    BaixasSimples(IntegracaoContabil& run, bool pagar, bool provisao = false)
        : run_(run), pagar_(pagar), provisao_(provisao),
          fonte_(provisao ? (pagar ? run.ProvisaoPagar : run.ProvisaoReceber)
                          : (pagar ? run.BaixasPagar : run.BaixasReceber)),
          titulos_(fonte_.linhas), consultas_(&fonte_.selecao)
    {
    }
    void executar();

private:
    bool planilha() const { return run_.ModoSaida == PlanilhaContabil; }
    void registrar(const QSqlRecord& t, const QString& mensagem, bool erro);
    bool verificar(const QSqlRecord& t);
    void executarProvisao();
    // Whether the settlement of a settled payable title was posted to the
    // accounting entries of its settlement month (identifier "D" + key).
    bool jaIntegrado(const QSqlRecord& t) const;
    // The release flag of the title's first provisioned expense item (empty
    // without items).
    QString liberacaoPrimeiroItem(const QSqlRecord& t) const;
    void postar(const QSqlRecord& t);
    // The accounts an item's entry names, by the rules of its side; On-Line a
    // payables item whose two accounts are equal is credited to the bank.
    ContasPartidaSimples contasDoItem(const QSqlRecord& t, const QSqlRecord& item, const QString& contaBanco,
                                      const QString& contaParte) const;
    // On-Line: every account the title's entries name in the chart with the
    // postable grade, and every split row's cost centre among the accounting
    // ones; each finding logged.
    bool verificarOnLine(const QSqlRecord& t);
    // The cost-centre split rows of a payables item, as stored, as the
    // posting takes them.
    QList<RateioPostagem> rateios(const QSqlRecord& t, const QSqlRecord& item) const;
    QList<RateioPostagem> lerRateios(const QSqlRecord& t, const QSqlRecord& item) const;
    QList<QSqlRecord> itens(const QSqlRecord& t) const;
    QList<QSqlRecord> itensConfigurados(const QSqlRecord& t) const;
    QList<QSqlRecord> lerItensConfigurados(const QSqlRecord& t) const;
    // Every line of the title with its code's columns (see
    // SqlLinhasDoTitulo).
    QList<QSqlRecord> linhasDoTitulo(const QSqlRecord& t) const;
    // What the settlement added beyond the title's own interest, fine and
    // discount lines; none for a provision.
    // Read once a title (see DoTitulo).
    const AcrescimosBaixa& acrescimos(const QSqlRecord& t) const;
    AcrescimosBaixa lerAcrescimos(const QSqlRecord& t) const;
    // The title's lines with, after them, one line of the configured code
    // for each part the settlement added: each its own entry against the
    // bank, as a line of that code is.
    // Read once a title (see DoTitulo).
    const QList<QSqlRecord>& itensComBaixa(const QSqlRecord& t) const;
    QList<QSqlRecord> montarItensComBaixa(const QSqlRecord& t) const;
    int codigo(int i) const
    {
        const ConfiguracaoIntegracao& c = run_.configuracao;
        if (pagar_)
            return i == 0 ? c.jurosDespesa : i == 1 ? c.multaDespesa : c.descontoDespesa;
        return i == 0 ? c.jurosReceita : i == 1 ? c.multaReceita : c.descontoReceita;
    }
    QString chave() const { return pagar_ ? QStringLiteral("DS_REGISTRO") : QStringLiteral("RE_REGISTRO"); }
    QString colunaDebito() const { return pagar_ ? run_.colunas.debitoDespesa : run_.colunas.debitoReceita; }
    QString colunaCredito() const { return pagar_ ? run_.colunas.creditoDespesa : run_.colunas.creditoReceita; }
    QString colunaParte() const { return pagar_ ? run_.colunas.fornecedor : run_.colunas.cliente; }
    QString codigoItem(const QSqlRecord& item) const
    {
        return pagar_ ? CodigoItem(item, "DS_COD1", "DS_COD2") : CodigoItem(item, "RE_COD1", "RE_COD2");
    }
    ColunaConta coluna() const
    {
        return run_.TipoIntegracao == QLatin1String("C") ? ColunaConta::Reduzida : ColunaConta::Completa;
    }
    QString banco(const QSqlRecord& t) const { return contaDoTitulo(t, true); }
    QString parte(const QSqlRecord& t) const { return contaDoTitulo(t, false); }
    // The title's bank account or its party's, read once a title.
    QString contaDoTitulo(const QSqlRecord& t, bool banco) const
    {
        std::optional<QString>& conta = banco ? doTitulo(t).banco : doTitulo(t).parte;
        if (!conta)
            conta = lerContaDoTitulo(t, banco);
        return *conta;
    }
    QString lerContaDoTitulo(const QSqlRecord& t, bool banco) const
    {
        if (valorDoTitulo(t, "TI_REGISTRO").toInt() <= 0)
            return {};
        // The period's title rows carry their bank account's and their
        // party's account column of the run's type, joined as the two
        // statements below join them (one account a key, one party a code):
        // a row that has it is not asked again. The bank account's statement
        // reaches it through the title's lines: a title without lines has
        // none.
        // Read as ContaDaLinha reads a row, at the place found once.
        const bool reduzida = coluna() == ColunaConta::Reduzida;
        const QString contaBanco = reduzida ? QStringLiteral("CT_CTCTB") : QStringLiteral("CT_CONTACOMPLETA");
        const QString contaParte = reduzida ? QStringLiteral("PL_CTA")
                                   : pagar_ ? QStringLiteral("FO_CONTACOMPLETA")
                                            : QStringLiteral("CL_CONTACOMPLETA");
        if (banco && temColunas(t, {contaBanco}))
            return linhasDoTitulo(t).isEmpty() ? QString() : textoDoTitulo(t, contaBanco);
        if (!banco && temColunas(t, {contaParte}))
            return textoDoTitulo(t, contaParte);
        return ContaDaLinha(consultas_.obter(banco ? 'B' : 'P', titulos_, t,
                                             banco ? SqlContaBanco(pagar_) : SqlContaParte(pagar_)),
                            banco, pagar_, coluna());
    }
    // A receivable's client's reduced code, for a message: the title rows
    // leave it out, and it is read by the title's key.
    QString reduzidoDoCliente(const QSqlRecord& t) const
    {
        const QList<QSqlRecord> l =
            LinhasConsulta(QStringLiteral("select fo.CL_REDUZIDO from clititulos ft join Clientes fo on ") +
                               ParteDoTitulo(false, QStringLiteral("ft"), QStringLiteral("fo")) +
                               QStringLiteral(" where ft.TI_REGISTRO = :Registro"),
                           {{QStringLiteral("Registro"), valorDoTitulo(t, "TI_REGISTRO")}});
        return l.isEmpty() ? QString() : TextoColuna(l.first(), QStringLiteral("CL_REDUZIDO"));
    }
    bool temColunas(const QSqlRecord& t, std::initializer_list<QString> colunas) const
    {
        return std::all_of(colunas.begin(), colunas.end(),
                           [&](const QString& c) { return colunaDoTitulo(t, c) >= 0; });
    }
    Decimal valorItem(const QSqlRecord& t, const QSqlRecord& item) const;
    Decimal lerValorItem(const QSqlRecord& t, const QSqlRecord& item) const;
    std::optional<QSqlRecord> codigoDoItem(const QSqlRecord& t, const QSqlRecord& item) const
    {
        const int k = colunasItem(t, item).codigo;
        return pagar_ ? run_.Despesas.localizar(k) : run_.Receitas.localizar(k);
    }
    // The columns of an item of itensComBaixa the checks and the posting
    // read, each read once while the title is in hand.
    struct ColunasItem {
        int codigo = 0;  // the expense or revenue key, 0 without one
        QString debito, credito;
        std::optional<ContasPartidaSimples> contas;
        QString contasBanco, contasParte;  // what `contas` was worked out with
    };
    ColunasItem& colunasItem(const QSqlRecord& t, const QSqlRecord& item) const
    {
        QHash<const QSqlRecord*, ColunasItem>& feitas = doTitulo(t).colunasItem;
        if (const auto it = feitas.find(&item); it != feitas.end())
            return *it;
        ColunasItem c;
        c.codigo = item.value(colunaDoItem(t, item, chave())).toInt();
        c.debito = item.value(colunaDoItem(t, item, colunaDebito())).toString();
        c.credito = item.value(colunaDoItem(t, item, colunaCredito())).toString();
        return *feitas.insert(&item, c);
    }
    // A column's place in an item of itensComBaixa: the title's own lines
    // share theirs; the lines the settlement added are rows of their codes.
    int colunaDoItem(const QSqlRecord& t, const QSqlRecord& item, const QString& nome) const
    {
        const DoTitulo& m = doTitulo(t);
        const std::less<const QSqlRecord*> antes;
        const bool linha = m.comBaixa && !antes(&item, m.comBaixa->constData()) &&
                           antes(&item, m.comBaixa->constData() + m.linhasProprias);
        return linha ? colunaDaLinha(item, nome) : PosicaoColuna(item, nome);
    }
    // As TextoColuna and ValorColuna read an item.
    QString textoDoItem(const QSqlRecord& t, const QSqlRecord& item, const QString& nome) const
    {
        return item.value(colunaDoItem(t, item, nome)).toString().trimmed();
    }
    Decimal dinheiroDoItem(const QSqlRecord& t, const QSqlRecord& item, const QString& nome) const
    {
        return ValorDe(item.value(colunaDoItem(t, item, nome)));
    }
    // The title's lines all come from one statement, their codes' columns
    // completed alike (see linhasDoTitulo): each column's place is found
    // once, on the first line asked, as PosicaoColuna finds it.
    int colunaDaLinha(const QSqlRecord& linha, const QString& nome) const
    {
        auto it = colunasDaLinha_.constFind(nome);
        if (it == colunasDaLinha_.constEnd())
            it = colunasDaLinha_.insert(nome, PosicaoColuna(linha, nome));
        return *it;
    }
    // A line's column its statement must have (see PosicaoExigida).
    QString textoExigidoDaLinha(const QSqlRecord& linha, const QString& nome) const
    {
        const int i = colunaDaLinha(linha, nome);
        return linha.value(i < 0 ? PosicaoExigida(linha, nome) : i).toString().trimmed();
    }
    bool itemDeDesconto(const QSqlRecord& t, const QSqlRecord& item) const
    {
        return colunasItem(t, item).codigo == codigo(2) && codigo(2) > 0;
    }

    // The title rows all come from the source's statement: each column's
    // place is found once, on the first row asked. A column the
    // statement left out is refused by name (see PosicaoExigida).
    int colunaDoTitulo(const QSqlRecord& t, const QString& nome) const
    {
        auto it = colunasDoTitulo_.constFind(nome);
        if (it == colunasDoTitulo_.constEnd())
            it = colunasDoTitulo_.insert(nome, PosicaoColuna(t, nome));
        return *it;
    }
    QVariant valorDoTitulo(const QSqlRecord& t, const QString& nome) const
    {
        const int i = colunaDoTitulo(t, nome);
        return valorNaColuna(t, i < 0 ? PosicaoExigida(t, nome) : i);
    }
    // A title row's value at a column's place: from the values the source's
    // statement gave beside its rows when it has them, as a record's value
    // costs a field made and dropped at every call.
    QVariant valorNaColuna(const QSqlRecord& t, int i) const
    {
        const QSqlRecord* primeiro = titulos_.constData();
        const std::less<const QSqlRecord*> antes;
        if (fonte_.valores.size() == titulos_.size() && !antes(&t, primeiro) &&
            antes(&t, primeiro + titulos_.size())) {
            const QVariantList& v = fonte_.valores[&t - primeiro];
            if (i >= 0 && i < v.size())
                return v[i];
        }
        return t.value(i);
    }
    QString textoDoTitulo(const QSqlRecord& t, const QString& nome) const
    {
        return valorDoTitulo(t, nome).toString().trimmed();
    }
    // The same for a column named by a literal, its place found by the
    // literal's address (no text made of the name at every call).
    int colunaDoTitulo(const QSqlRecord& t, const char* nome) const
    {
        auto it = colunasPorLiteral_.constFind(nome);
        if (it == colunasPorLiteral_.constEnd())
            it = colunasPorLiteral_.insert(nome, colunaDoTitulo(t, QString::fromLatin1(nome)));
        return *it;
    }
    QVariant valorDoTitulo(const QSqlRecord& t, const char* nome) const
    {
        const int i = colunaDoTitulo(t, nome);
        return valorNaColuna(t, i < 0 ? PosicaoExigida(t, QString::fromLatin1(nome)) : i);
    }
    QString textoDoTitulo(const QSqlRecord& t, const char* nome) const
    {
        return valorDoTitulo(t, nome).toString().trimmed();
    }
    Decimal dinheiroDoTitulo(const QSqlRecord& t, const char* nome) const
    {
        return ValorDe(valorDoTitulo(t, nome));
    }
    // As ValoresDaBaixa::doTitulo reads them.
    ValoresDaBaixa valoresDaBaixa(const QSqlRecord& t) const
    {
        auto valor = [&](const char* nome) { return valorNaColuna(t, colunaDoTitulo(t, nome)); };
        ValoresDaBaixa v;
        v.titulo = ValorDe(valor("TI_VLRTITULO"));
        v.semValorBaixado = valor("TI_VLRBAIXADO").isNull() ||
                            (!fonte_.selecao.soBaixados &&
                             valor("TI_BAIXADO").toString().trimmed() != QLatin1String("S"));
        if (!v.semValorBaixado) {
            v.baixado = ValorDe(valor("TI_VLRBAIXADO"));
            v.juros = ValorDe(valor("TI_VLRJUROS"));
            v.multa = ValorDe(valor("TI_VLRMULTA"));
            v.desconto = ValorDe(valor("TI_VLRDESCONTO"));
        }
        return v;
    }

    IntegracaoContabil& run_;
    bool pagar_;
    bool provisao_;
    const FonteIntegracao& fonte_;
    mutable QHash<QString, int> colunasDoTitulo_;
    mutable QHash<const char*, int> colunasPorLiteral_;
    mutable QHash<QString, int> colunasDaLinha_;
    const QList<QSqlRecord>& titulos_;
    mutable ConsultasDoTitulo consultas_;
    mutable std::optional<CodigosDasLinhas> codigosDasLinhas_;
    // What the checks and the posting of the title in hand both ask for,
    // worked out once.
    struct DoTitulo {
        const QSqlRecord* titulo = nullptr;
        std::optional<AcrescimosBaixa> acrescimos;
        std::optional<QString> banco, parte;
        std::optional<QList<QSqlRecord>> comBaixa;
        qsizetype linhasProprias = 0;  // the title's own lines, first in comBaixa
        QHash<const QSqlRecord*, Decimal> valoresItem;
        QHash<const QSqlRecord*, QList<RateioPostagem>> rateiosItem;
        QHash<const QSqlRecord*, ColunasItem> colunasItem;
        std::optional<QList<QSqlRecord>> configurados;
    };
    DoTitulo& doTitulo(const QSqlRecord& t) const
    {
        if (doTitulo_.titulo != &t) {
            doTitulo_ = DoTitulo();
            doTitulo_.titulo = &t;
        }
        return doTitulo_;
    }
    mutable DoTitulo doTitulo_;
    // The columns' places in the split rows (see lerRateios).
    struct PosicoesRateio {
        int colunas = -1;
        int item = -1, empresa = -1, registro = -1, percentual = -1, valor = -1, centro = -1;
    };
    mutable PosicoesRateio posicoesRateio_;
    static constexpr int kNaoProcurada = -2;
    int posicaoBancoRegistro_ = kNaoProcurada;
};

void BaixasSimples::registrar(const QSqlRecord& t, const QString& mensagem, bool erro)
{
    const QString linha = LinhaLog(QString::fromLatin1(pagar_ ? "D" : "R"), textoDoTitulo(t, "CECODEMP"),
                                   textoDoTitulo(t, "TI_REGISTRO"), mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

QList<QSqlRecord> BaixasSimples::itens(const QSqlRecord& t) const
{
    // The released lines; expenses kept on the cash basis are never
    // provisioned.
    QList<QSqlRecord> out;
    const QString liberacao = pagar_ ? QStringLiteral("DS_LIBERACONTABILIDADE") : QStringLiteral("RE_LIBERACONTABILIDADE");
    for (const QSqlRecord& linha : linhasDoTitulo(t))
        if (textoExigidoDaLinha(linha, liberacao) == QLatin1String("S") &&
            (!pagar_ || !provisao_ ||
             textoExigidoDaLinha(linha, QStringLiteral("DS_REGIMECAIXA")) != QLatin1String("S")))
            out << linha;
    return out;
}

QList<QSqlRecord> BaixasSimples::linhasDoTitulo(const QSqlRecord& t) const
{
    const CodigosIntegracao& c = pagar_ ? run_.Despesas : run_.Receitas;
    if (!codigosDasLinhas_)
        codigosDasLinhas_.emplace(pagar_, c);
    return consultas_.obter('T', titulos_, t, SqlLinhasDoTitulo(pagar_, c), {},
                            [this](QList<QSqlRecord>& l) { codigosDasLinhas_->completar(l); });
}

QList<QSqlRecord> BaixasSimples::itensConfigurados(const QSqlRecord& t) const
{
    // Asked by the checks and by the settlement's additions.
    std::optional<QList<QSqlRecord>>& feitos = doTitulo(t).configurados;
    if (!feitos)
        feitos = lerItensConfigurados(t);
    return *feitos;
}

QList<QSqlRecord> BaixasSimples::lerItensConfigurados(const QSqlRecord& t) const
{
    // The title's lines of the three codes, in the order its lines are read.
    QList<QSqlRecord> out;
    for (const QSqlRecord& linha : linhasDoTitulo(t)) {
        const QVariant k = linha.value(colunaDaLinha(linha, chave()));
        if (k.isNull())
            continue;
        const int codigoDaLinha = k.toInt();
        if (codigoDaLinha == codigo(0) || codigoDaLinha == codigo(1) || codigoDaLinha == codigo(2))
            out << linha;
    }
    return out;
}

const AcrescimosBaixa& BaixasSimples::acrescimos(const QSqlRecord& t) const
{
    DoTitulo& m = doTitulo(t);
    if (!m.acrescimos)
        m.acrescimos = lerAcrescimos(t);
    return *m.acrescimos;
}

AcrescimosBaixa BaixasSimples::lerAcrescimos(const QSqlRecord& t) const
{
    if (provisao_) {
        AcrescimosBaixa a;
        a.pago = dinheiroDoTitulo(t, "TI_VLRTITULO");
        return a;
    }
    const QList<QSqlRecord> linhas = itensConfigurados(t);
    std::array<Decimal, 3> dasLinhas;
    for (std::size_t i = 0; i < 3; ++i) {
        const int k = codigo(int(i));
        const auto achada = std::find_if(linhas.begin(), linhas.end(), [&](const QSqlRecord& r) {
            return k > 0 && r.value(PosicaoColuna(r, chave())).toInt() == k;
        });
        if (achada == linhas.end())
            continue;
        const auto c = pagar_ ? run_.Despesas.localizar(k) : run_.Receitas.localizar(k);
        dasLinhas[i] = pagar_ && c && TextoColuna(*c, "DS_LIB_PELOVLRLIQUIDO") == QLatin1String("S")
                           ? dinheiroDoTitulo(t, "TI_VLRTITULO")
                           : ValorColuna(*achada, "IT_VLRTOTAL");
    }
    return AcrescimosDaBaixa(valoresDaBaixa(t), dasLinhas);
}

const QList<QSqlRecord>& BaixasSimples::itensComBaixa(const QSqlRecord& t) const
{
    std::optional<QList<QSqlRecord>>& feita = doTitulo(t).comBaixa;
    if (!feita)
        feita = montarItensComBaixa(t);
    return *feita;
}

QList<QSqlRecord> BaixasSimples::montarItensComBaixa(const QSqlRecord& t) const
{
    QList<QSqlRecord> lista = itens(t);
    doTitulo(t).linhasProprias = lista.size();
    const AcrescimosBaixa extra = acrescimos(t);
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal v = extra.valores[i];
        const auto c = pagar_ ? run_.Despesas.localizar(codigo(int(i))) : run_.Receitas.localizar(codigo(int(i)));
        if (v.isZero() || !c)
            continue;
        QSqlRecord linha = *c;
        const auto campo = [&](const QString& nome, const QVariant& valor) {
            if (!linha.contains(nome))
                linha.append(QSqlField(nome, QMetaType(QMetaType::QString)));
            linha.setValue(nome, valor);
        };
        // Its own amount, never the title's net value.
        campo(QStringLiteral("DS_LIB_PELOVLRLIQUIDO"), QStringLiteral("N"));
        campo(QStringLiteral("IT_VLRTOTAL"), v.toString());
        campo(QStringLiteral("IT_DESCRICAO"), QString());
        campo(QStringLiteral("IT_REGISTRO"), QVariant());
        lista << linha;
    }
    return lista;
}

QString BaixasSimples::liberacaoPrimeiroItem(const QSqlRecord& t) const
{
    const QList<QSqlRecord> l = LinhasConsulta(
        QStringLiteral("select first 1 d.DS_LIBERACONTABILIDADE from FORTITITENS i ") + kDespesaDoItem +
            QStringLiteral("where i.TI_REGISTRO = :Titulo and coalesce(d.DS_REGIMECAIXA, 'N') <> 'S' "
                           "order by i.IT_REGISTRO"),
        {{"Titulo", valorDoTitulo(t, "TI_REGISTRO")}});
    return l.isEmpty() ? QString() : TextoColuna(l.first(), "DS_LIBERACONTABILIDADE");
}

Decimal BaixasSimples::valorItem(const QSqlRecord& t, const QSqlRecord& item) const
{
    // The title's items (itensComBaixa) are kept while the title is in
    // hand: each one's value is worked out once.
    QHash<const QSqlRecord*, Decimal>& feitos = doTitulo(t).valoresItem;
    if (const auto it = feitos.constFind(&item); it != feitos.constEnd())
        return *it;
    return *feitos.insert(&item, lerValorItem(t, item));
}

Decimal BaixasSimples::lerValorItem(const QSqlRecord& t, const QSqlRecord& item) const
{
    if (pagar_ && textoDoItem(t, item, QStringLiteral("DS_LIB_PELOVLRLIQUIDO")) == QLatin1String("S"))
        return dinheiroDoTitulo(t, "TI_VLRTITULO");
    return dinheiroDoItem(t, item, QStringLiteral("IT_VLRTOTAL"));
}

QList<RateioPostagem> BaixasSimples::rateios(const QSqlRecord& t, const QSqlRecord& item) const
{
    // The checks and the posting both ask for an item's rows (items of
    // itensComBaixa, kept while the title is in hand): they are picked once.
    QHash<const QSqlRecord*, QList<RateioPostagem>>& feitos = doTitulo(t).rateiosItem;
    if (const auto it = feitos.constFind(&item); it != feitos.constEnd())
        return *it;
    return *feitos.insert(&item, lerRateios(t, item));
}

QList<RateioPostagem> BaixasSimples::lerRateios(const QSqlRecord& t, const QSqlRecord& item) const
{
    // The split rows of the run's titles are read in one pass as the titles
    // come, as their lines are, where a statement an item cost more than
    // the posting of its entry; an item's are those of its company and its
    // key among its title's, in their own order.
    static const QString sql = QStringLiteral(
        "select i.TI_REGISTRO, i.IT_REGISTRO, i.CECODEMP, i.RCC_REGISTRO, i.RCC_PERCRAT, i.RCC_VALOR, d.DE_CODIGO "
        "from RATEIOCENTROCUSTO i left join DEPARTAMENTOS d on (d.DE_REGISTRO = i.DE_REGISTRO) "
        "where i.TI_REGISTRO = :Titulo order by i.RCC_REGISTRO + 0");
    const QString empresa = textoDoTitulo(t, "CECODEMP");
    const qint64 chaveItem = item.value(PosicaoColuna(item, QStringLiteral("IT_REGISTRO"))).toLongLong();
    QList<RateioPostagem> out;
    const QList<QSqlRecord> linhas = consultas_.obter('R', titulos_, t, sql);
    // The rows all come from the one statement above: each column's place
    // is found once, on the first row.
    if (!linhas.isEmpty() && posicoesRateio_.colunas != linhas.first().count()) {
        const QSqlRecord& r = linhas.first();
        posicoesRateio_ = {r.count(), PosicaoExigida(r, QStringLiteral("IT_REGISTRO")),
                           PosicaoColuna(r, QStringLiteral("CECODEMP")), PosicaoColuna(r, QStringLiteral("RCC_REGISTRO")),
                           PosicaoColuna(r, QStringLiteral("RCC_PERCRAT")), PosicaoColuna(r, QStringLiteral("RCC_VALOR")),
                           PosicaoColuna(r, QStringLiteral("DE_CODIGO"))};
    }
    const PosicoesRateio& c = posicoesRateio_;
    for (const QSqlRecord& r : linhas)
        if (r.value(c.item).toLongLong() == chaveItem && r.value(c.empresa).toString().trimmed() == empresa)
            out << RateioPostagem{r.value(c.registro).toInt(), CentroDoRateio(r.value(c.centro)),
                                  ValorDe(r.value(c.percentual)), ValorDe(r.value(c.valor))};
    return out;
}

ContasPartidaSimples BaixasSimples::contasDoItem(const QSqlRecord& t, const QSqlRecord& item,
                                                 const QString& contaBanco, const QString& contaParte) const
{
    // The checks and the posting ask for the same item's accounts.
    ColunasItem& colunas = colunasItem(t, item);
    if (colunas.contas && colunas.contasBanco == contaBanco && colunas.contasParte == contaParte)
        return *colunas.contas;
    const Decimal v = valorItem(t, item);
    const bool desconto = itemDeDesconto(t, item);
    const QString &deb = colunas.debito, &cre = colunas.credito;
    ContasPartidaSimples contas = pagar_ ? RegraPagarSimples(v, deb, cre, desconto, contaBanco, contaParte)
                                         : RegraReceberSimples(v, deb, cre, desconto, contaBanco, contaParte);
    // On-Line an expense is never posted against itself: the bank pays it.
    if (pagar_ && run_.ModoSaida == OnLine && v.sign() >= 0 && psPresente(deb) && psPresente(cre) && deb == cre)
        contas.credito = contaBanco.trimmed();
    colunas.contas = contas;
    colunas.contasBanco = contaBanco;
    colunas.contasParte = contaParte;
    return contas;
}

bool BaixasSimples::verificarOnLine(const QSqlRecord& t)
{
    bool ok = true;
    // `mensagens` gives the texts of an invalid account and of one with
    // another grade; they are made only for an account the chart refuses.
    auto conferir = [&](const QString& conta, const auto& mensagens, bool ponto = true) {
        if (!ContaOnLine(run_, conta, QString(), QString(), ponto))
            return;
        const auto [invalida, grau] = mensagens();
        if (const auto achado = ContaOnLine(run_, conta, invalida, grau, ponto)) {
            registrar(t, *achado, true);
            ok = false;
        }
    };
    auto textos = [](const char* invalida, const char* grau) {
        return [=] { return std::pair{QString::fromUtf8(invalida), QString::fromUtf8(grau)}; };
    };
    const QString contaBanco = banco(t), contaParte = parte(t);
    conferir(contaBanco, textos("Conta Contábil da Conta Corrente inválida.",
                                "Conta Contábil da Conta Corrente com grau inválido."));
    QStringList vistas = {contaBanco.trimmed()};
    for (const QSqlRecord& item : itensComBaixa(t)) {
        if (!pagar_ && !codigoDoItem(t, item))
            continue;
        const ContasPartidaSimples contas = contasDoItem(t, item, contaBanco, contaParte);
        for (const QString& conta : {contas.debito, contas.credito}) {
            if (vistas.contains(conta))
                continue;
            vistas << conta;
            if (conta == contaParte.trimmed()) {
                if (pagar_)
                    conferir(conta, textos("Conta Contábil do fornecedor inválida.",
                                           "Conta Contábil do fornecedor com grau inválido."));
                else
                    conferir(conta, textos("Conta Contábil do Cliente inválida.",
                                           "Conta Contábil do Cliente com grau inválido."),
                             false);
            } else {
                conferir(conta, [&] {
                    const QString codigo = codigoItem(item);
                    return std::pair{QString::fromUtf8("Conta Contábil do Item ") + codigo + QString::fromUtf8(" inválida."),
                                     QString::fromUtf8("Conta Contábil do item ") + codigo +
                                         QString::fromUtf8(" com grau inválido.")};
                });
            }
        }
        if (!pagar_)
            continue;
        for (const RateioPostagem& r : rateios(t, item)) {
            const QString& centro = r.centro;
            if (centro.isEmpty() || !run_.Postagem->centroCadastrado(centro)) {
                registrar(t, QString::fromUtf8("Centro de custo ") + centro + QString::fromUtf8(" não cadastrado."), true);
                ok = false;
            }
        }
    }
    return ok;
}

bool BaixasSimples::verificar(const QSqlRecord& t)
{
    // The worksheet says nothing of what it finds.
    const bool falar = !planilha();
    bool ok = true;
    auto falha = [&](const QString& m) {
        if (falar)
            registrar(t, m, true);
        ok = false;
    };
    const bool liberada = textoDoTitulo(t, "CT_LIBERACONTABILIDADE") == QLatin1String("S");
    if (textoDoTitulo(t, run_.colunas.banco).isEmpty())
        falha(QString::fromUtf8("Conta Contábil da Conta Corrente em branco."));
    else if (!liberada)
        falha(QString::fromUtf8("Conta Corrente Não Liberada."));

    bool itensOk = true;
    if (liberada && !planilha()) {
        const QString contaBanco = banco(t), contaParte = parte(t);
        const QString colunaTitulo = valorDoTitulo(t, colunaParte()).toString();
        for (const QSqlRecord& item : itensComBaixa(t)) {
            if (!pagar_ && !codigoDoItem(t, item))
                continue;
            const Decimal v = valorItem(t, item);
            const ColunasItem& colunas = colunasItem(t, item);
            const QString deb = colunas.debito, cre = colunas.credito;
            const bool desconto = itemDeDesconto(t, item);
            QStringList mensagens;
            if (pagar_) {
                if (v.sign() >= 0) {
                    if (!psDado(deb) && contaBanco.isEmpty())
                        mensagens << QString::fromUtf8("Conta Contábil do Item ") + codigoItem(item) + " em branco.";
                    if (!psDado(cre) && contaBanco.isEmpty() && (desconto || contaParte.isEmpty()))
                        mensagens << QString::fromUtf8("Conta Contábil do banco  em branco.");
                } else if (!psDado(cre) && colunaTitulo.trimmed().isEmpty()) {
                    mensagens << QString::fromUtf8("Conta Contábil do Item ") + codigoItem(item) + " em branco.";
                }
            } else if (v.sign() > 0) {
                if (!psDado(cre) && colunaTitulo.isEmpty() &&
                    valorDoTitulo(t, run_.colunas.banco).toString().isEmpty())
                    mensagens << QString::fromUtf8("Conta Contábil do Item ") + codigoItem(item) +
                                     " em branco."
                              << QString::fromUtf8("Conta Contábil do cliente ") + PadR(reduzidoDoCliente(t), 7) +
                                     " em branco."
                              << QString::fromUtf8("Conta Contábil da conta ") +
                                     PadR(textoDoTitulo(t, "CT_CODIGO"), 7) + " em branco.";
            } else if (!psDado(deb) && colunaTitulo.trimmed().isEmpty()) {
                mensagens << QString::fromUtf8("Conta Contábil do Item ") + codigoItem(item) + " em branco.";
            }
            for (const QString& m : mensagens)
                registrar(t, m, true);
            if (!mensagens.isEmpty())
                itensOk = false;
        }
        if (!itensOk) {
            registrar(t, QString::fromUtf8(pagar_ ? "Conta Contábil do Fornecedor em branco."
                                                  : "Conta Contábil do Cliente em branco."),
                      true);
            ok = false;
        }
    }

    // The payables provisions' worksheet does not check the special items.
    if (provisao_ && pagar_ && planilha())
        return ok;
    const QList<QSqlRecord> especiais = itensConfigurados(t);
    const AcrescimosBaixa extra = acrescimos(t);
    if (!extra.confere)
        falha(MensagemBaixaNaoConfere(extra, dinheiroDoTitulo(t, "TI_VLRTITULO")));
    for (int i = 0; i < 3; ++i) {
        const int k = codigo(i);
        // What the settlement added needs its code's account as much as a
        // line of the code does.
        const bool tem = (k > 0 && std::any_of(especiais.begin(), especiais.end(),
                                               [&](const QSqlRecord& r) {
                                                   return r.value(PosicaoColuna(r, chave())).toInt() == k;
                                               })) ||
                         !extra.valores[std::size_t(i)].isZero();
        if (!tem)
            continue;
        const QString nome = QString::fromLatin1(kNomesSimples[std::size_t(i)]);
        const auto c = pagar_ ? run_.Despesas.localizar(k) : run_.Receitas.localizar(k);
        if (!c) {
            falha(QString::fromUtf8("Receita de ") + nome + QString::fromUtf8(" não encontrada no arquivo de receitas."));
            continue;
        }
        // Receivables credit interest and fine and debit the discount;
        // payables the other way round.
        const bool lerCredito = pagar_ ? i == 2 : i != 2;
        if (TextoColuna(*c, lerCredito ? colunaCredito() : colunaDebito()).isEmpty()) {
            if (pagar_ && i == 2)
                falha(QString::fromUtf8("Conta Contábil da Receita de Desconto inválida."));
            else
                falha(QString::fromUtf8("Conta Contábil da Receita de ") + nome + " em branco.");
        }
    }
    if (ok && run_.ModoSaida == OnLine)
        ok = verificarOnLine(t);
    return ok;
}

void BaixasSimples::postar(const QSqlRecord& t)
{
    if (textoDoTitulo(t, "CT_LIBERACONTABILIDADE") != QLatin1String("S"))
        return;
    // The rows of one statement keep the column in one place.
    if (posicaoBancoRegistro_ == kNaoProcurada)
        posicaoBancoRegistro_ = PosicaoBancoRegistro(t);
    const QString lote = CodigoBancoRegistro(t, posicaoBancoRegistro_);
    const QString contaBanco = banco(t), contaParte = parte(t);
    const QDate data = valorDoTitulo(t, provisao_ ? "TI_DTAEMISSAO" : "TI_DTABAIXA").toDate();
    const bool documento = run_.ModoSaida == TextoLayout2 || planilha();
    // The title's part of every line's history.
    DadosHistorico doTitulo;
    doTitulo.lado = pagar_ ? LadoHistorico::Pagar : LadoHistorico::Receber;
    // A settlement's issue date comes with the columns only a template reads.
    if (colunaDoTitulo(t, QStringLiteral("TI_DTAEMISSAO")) >= 0)
        doTitulo.emissao = valorDoTitulo(t, "TI_DTAEMISSAO").toDate();
    // The columns only a template reads come when a template reads them.
    doTitulo.semColunasDoModelo = colunaDoTitulo(t, QStringLiteral("TI_DTAVENCIMENTO")) < 0;
    if (!doTitulo.semColunasDoModelo)
        doTitulo.vencimento = valorDoTitulo(t, "TI_DTAVENCIMENTO").toDate();
    doTitulo.baixa = data;
    doTitulo.duplicata = textoDoTitulo(t, "TI_DUPLICATA");
    doTitulo.valorBaixado = dinheiroDoTitulo(t, "TI_VLRBAIXADO");
    doTitulo.registro = textoDoTitulo(t, "TI_REGISTRO");
    // A receivable has no cheque.
    doTitulo.cheque = pagar_ ? textoDoTitulo(t, "TI_CHEQUE") : QString();
    // A payable's history names its cheque, never its notice: its rows
    // leave the notice out.
    doTitulo.aviso = pagar_ ? QString() : textoDoTitulo(t, "TI_AVISO");
    if (!doTitulo.semColunasDoModelo) {
        for (int i = 0; i < 4; ++i)
            doTitulo.observacoes[std::size_t(i)] = textoDoTitulo(t, QStringLiteral("TI_OBSERVACAO%1").arg(i + 1));
        doTitulo.portador = textoDoTitulo(t, "TI_PORTADOR");
    }
    const QString doc = documento ? doTitulo.registro : QString();
    QList<LinhaPostagem> online;
    for (const QSqlRecord& item : itensComBaixa(t)) {
        const auto codigoItemRow = codigoDoItem(t, item);
        if (!pagar_ && !codigoItemRow)
            continue;
        const Decimal v = valorItem(t, item);
        const ContasPartidaSimples contas = contasDoItem(t, item, contaBanco, contaParte);
        DadosHistorico d = doTitulo;
        d.descricaoItem = textoDoItem(t, item, QStringLiteral("IT_DESCRICAO"));
        if (codigoItemRow)
            d.historicoContabil = TextoColuna(*codigoItemRow, pagar_ ? "DS_DESC2" : "RE_DESC2");
        if (d.semColunasDoModelo && ValoresTrazemTags(d)) {
            CompletarColunasDoModelo(d, pagar_);
            doTitulo = d;
            doTitulo.descricaoItem.reset();
            doTitulo.historicoContabil.clear();
        }
        QStringList linhas;
        for (int n = 1; n <= 5; ++n)
            linhas << MontarHistorico(ModeloHistorico(run_.configuracao.modelos, n, true, false, d.lado), d);
        // A settlement's line given out, kept for its reversal.
        const auto exportada = [&](const QString& debito, const QString& credito, const Decimal& valor) {
            if (provisao_)
                return;
            LinhaExportada e;
            e.tipo = QString::fromLatin1(pagar_ ? "D" : "R");
            e.titulo = textoDoTitulo(t, "TI_REGISTRO").toInt();
            e.baixa = data;
            e.lote = lote;
            e.documento = doc;
            e.contaDebito = debito;
            e.contaCredito = credito;
            e.valor = valor;
            run_.RegistrarExportadas({e});
        };
        const bool tres = run_.ModoSaida == TextoLayout3;
        const QString primeiro = tres ? linhas.join(QLatin1Char(' ')) : linhas[0];
        const QString segundo = tres ? QString() : linhas[1];
        if (planilha()) {
            // "Imprimir Despesa" adds the expense code under each payables line.
            const QString despesa =
                pagar_ && !provisao_ && run_.escolhas.imprimirDespesa
                    ? DescricaoDespesa(item.value("DS_REGISTRO").toInt(), textoDoTitulo(t, "CECODEMP"))
                    : QString();
            run_.RegistrarPlanilha(PlanilhaContabilDetalhe(data.day(), data.month(), contas.debito, contas.credito, doc,
                                                           QString::fromLatin1(provisao_ ? (pagar_ ? "PD" : "PR")
                                                                                         : (pagar_ ? "BD" : "BR")),
                                                           primeiro,
                                                           segundo, v, despesa));
            exportada(contas.debito, contas.credito, v);
            continue;
        }
        // An account the checks could not see blank leaves the entry out.
        if (contas.debito.isEmpty() || contas.credito.isEmpty()) {
            registrar(t, QString::fromUtf8(pagar_ ? "Conta Contábil do Fornecedor em branco."
                                                  : "Conta Contábil do Cliente em branco."),
                      true);
            continue;
        }
        if (run_.ModoSaida == OnLine) {
            LinhaPostagem p;
            p.debito = contas.debito;
            p.credito = contas.credito;
            p.valor = p.valorDebito = p.valorCredito = contas.valor;
            p.historico = linhas;
            p.identificador = QString::fromLatin1(pagar_ ? "D" : "R") + textoDoTitulo(t, "TI_REGISTRO");
            if (pagar_)
                p.rateios << rateios(t, item);
            online << p;
            continue;
        }
        RegistroTexto r;
        r.dia = data.day();
        r.mes = data.month();
        r.lote = lote;
        r.documento = doc;
        r.contaDebito = contas.debito;
        r.contaCredito = contas.credito;
        r.historicoDebito1 = primeiro;
        r.historicoCredito1 = segundo;
        r.valor = contas.valor;
        QString recusa;
        if (const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa)) {
            run_.RegistrarTexto(*registro);
            exportada(contas.debito, contas.credito, contas.valor);
        } else {
            registrar(t, recusa, true);
        }
    }
    if (online.isEmpty())
        return;
    // The title's entries with their balances and splits, all or none; a
    // failure is logged and the walk goes on.
    try {
        const QString erro = run_.Postagem->abrirPeriodo(data);
        if (!erro.isEmpty())
            throw std::runtime_error(erro.toStdString());
        // A settlement integrated in another month and made again since:
        // what is left of that entry is undone with this one.
        const QList<LinhaPostagem> estorno =
            provisao_
                ? QList<LinhaPostagem>()
                : EstornoAnterior(run_, data,
                                  QString::fromLatin1(pagar_ ? "D" : "R") + textoDoTitulo(t, "TI_REGISTRO"));
        run_.Postagem->postarLote(data, online, false, estorno);
    } catch (const std::exception& e) {
        registrar(t, QString::fromUtf8("Lançamento não efetuado: ") + QString::fromUtf8(e.what()), true);
    }
}

void BaixasSimples::executar()
{
    if (provisao_) {
        executarProvisao();
        return;
    }
    for (const QSqlRecord& t : titulos_) {
        consultas_.limpar();
        bool ok = verificar(t);
        if (ok && run_.ModoSaida == OnLine &&
            BaixaJaIntegrada(run_, valorDoTitulo(t, "TI_DTABAIXA").toDate(),
                             QString::fromLatin1(pagar_ ? "D" : "R") + textoDoTitulo(t, "TI_REGISTRO").left(9),
                             [&](const QString& erro) { registrar(t, erro, true); })) {
            registrar(t, QString::fromUtf8("Lançamento já integrado."), true);
            ok = false;
        }
        QStringList meses;
        if (ok && run_.ModoSaida == OnLine &&
            !EstornoAnterior(run_, valorDoTitulo(t, "TI_DTABAIXA").toDate(),
                             QString::fromLatin1(pagar_ ? "D" : "R") + textoDoTitulo(t, "TI_REGISTRO"), &meses)
                 .isEmpty())
            registrar(t, MensagemEstorno(meses), false);
        if (ok && (!planilha() || !pagar_))
            registrar(t, QString::fromUtf8("Lançamento OK."), false);
        // The payables worksheet lists every title; the rest only those
        // whose checks pass.
        if (ok || (planilha() && pagar_))
            postar(t);
        run_.progresso().avanco();
    }
}

bool BaixasSimples::jaIntegrado(const QSqlRecord& t) const
{
    const QDate baixa = valorDoTitulo(t, "TI_DTABAIXA").toDate();
    if (!baixa.isValid())
        return false;
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    // The search looks at the settlement's month; the working period is
    // given back afterwards.
    int& mesAno = configuracaoGlobal().mesAno;
    const int antes = mesAno;
    mesAno = baixa.month() * 10000 + baixa.year();
    bool achou = false;
    if (contabil.AbrirArquivoLancamentos(1)) {
        achou = contabil.TaLancaPesq()->locate({QStringLiteral("Lc_Ide")},
                                               {"D" + textoDoTitulo(t, "TI_REGISTRO").left(9)}, true);
        contabil.AbrirArquivoLancamentos(2);
    }
    mesAno = antes;
    return achou;
}

void BaixasSimples::executarProvisao()
{
    // Each title is posted on its own checks, listed on the worksheet too.
    for (const QSqlRecord& t : titulos_) {
        consultas_.limpar();
        const bool ok = verificar(t);
        if (ok && pagar_ && jaIntegrado(t)) {
            // On the worksheet it is listed all the same, unsaid.
            if (planilha())
                postar(t);
            else
                registrar(t, QString::fromUtf8("Lançamento já integrado."), true);
        } else if (ok) {
            const QString liberacao = pagar_ ? liberacaoPrimeiroItem(t) : QString();
            if (!liberacao.isEmpty() && liberacao != QLatin1String("S")) {
                // Still written: only its own items' release counts.
                if (!planilha())
                    registrar(t, QString::fromUtf8("Desp. Não Liberada."), true);
            } else {
                registrar(t, QString::fromUtf8("Lançamento OK."), false);
            }
            postar(t);
        }
        run_.progresso().avanco();
        run_.progresso().processarEventos();
    }
}

}  // namespace

void ProvFornecedorSimples(IntegracaoContabil& run)
{
    // Provisions are never posted On-Line.
    if (run.ModoSaida == OnLine)
        return;
    BaixasSimples(run, true, true).executar();
}

void ProvClienteSimples(IntegracaoContabil& run)
{
    if (run.ModoSaida == OnLine)
        return;
    BaixasSimples(run, false, true).executar();
}

void IntegrarBaixaDespesasSimples(IntegracaoContabil& run)
{
    EstornarBaixasCanceladas(run, true);
    BaixasSimples(run, true).executar();
}

void IntegrarBaixaReceitasSimples(IntegracaoContabil& run)
{
    EstornarBaixasCanceladas(run, false);
    BaixasSimples(run, false).executar();
}

}  // namespace kv::accounting
