#include "accounting/BaixasPagar.h"

#include "accounting/HistoryTemplates.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace kv::accounting {

namespace {

Decimal bpValor(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    return v.isNull() || t.isEmpty() ? Decimal() : Decimal::fromString(t);
}

QString bpTexto(const QSqlRecord& r, const QString& coluna)
{
    return r.value(coluna).toString().trimmed();
}

QList<QSqlRecord> bpConsulta(const QString& sql, const QVariantMap& p)
{
    QSqlQuery q = db::executeStatement(db::connection(), sql, [p](const QString& n) -> std::optional<QVariant> {
        if (!p.contains(n))
            return std::nullopt;
        return p.value(n);
    });
    QList<QSqlRecord> out;
    while (q.next())
        out << q.record();
    return out;
}

// One side of an entry waiting for its run to close.
struct LinhaBaixa {
    bool debito = true;
    QString conta;
    Decimal valor;
    QString historico;  // the text the record carries
    QString documento;
    QDate data;
    bool outroLadoBranco = false;  // a bank record closed at a change
};

const std::array<const char*, 3> kNomesCodigo = {"Juros", "Multa", "Desconto"};

class BaixaDespesas {
public:
    explicit BaixaDespesas(IntegracaoContabil& run) : run_(run), titulos_(run.BaixasPagar.linhas) {}
    void executar();

private:
    void registrar(const QSqlRecord& t, const QString& mensagem, bool erro);
    bool verificar(const QSqlRecord& t);
    void postarGrupo(qsizetype inicio, qsizetype fim);
    void linhasDoTitulo(const QSqlRecord& t);
    void fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data, const Decimal& total,
                    bool mudanca);
    void fecharOuDescartar(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                           const Decimal& total, bool mudanca);
    QString historico(const QSqlRecord& t, bool debito, const std::optional<QSqlRecord>& item) const;
    void acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                     const std::optional<QSqlRecord>& item, bool historicoDebito);
    QList<QSqlRecord> itens(const QSqlRecord& t) const;
    QList<QSqlRecord> itensConfigurados(const QSqlRecord& t) const;
    int codigo(int i) const
    {
        const ConfiguracaoIntegracao& c = run_.configuracao;
        return i == 0 ? c.jurosDespesa : i == 1 ? c.multaDespesa : c.descontoDespesa;
    }
    bool configurado(int ds) const
    {
        return ds > 0 && (ds == codigo(0) || ds == codigo(1) || ds == codigo(2));
    }
    QString contaBanco(const QSqlRecord& t) const { return bpTexto(t, run_.colunas.banco); }

    IntegracaoContabil& run_;
    const QList<QSqlRecord>& titulos_;
    QList<LinhaBaixa> lote_;
    QString numero_;
};

QString codigoItem(const QSqlRecord& item)
{
    return StrZero(item.value("DS_COD1").toLongLong(), 3) + "." + StrZero(item.value("DS_COD2").toLongLong(), 3);
}

void BaixaDespesas::registrar(const QSqlRecord& t, const QString& mensagem, bool erro)
{
    const QString linha = LinhaLog(QStringLiteral("D"), bpTexto(t, "CECODEMP"), bpTexto(t, "TI_REGISTRO"), mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

QList<QSqlRecord> BaixaDespesas::itens(const QSqlRecord& t) const
{
    return bpConsulta(QStringLiteral("select i.*, d.* from FORTITITENS i "
                                     "inner join DESPESAS d on (d.DS_REGISTRO = i.DS_REGISTRO) "
                                     "where i.TI_REGISTRO = :Titulo and d.DS_LIBERACONTABILIDADE = 'S' "
                                     "order by i.IT_REGISTRO"),
                      {{"Titulo", t.value("TI_REGISTRO")}});
}

QList<QSqlRecord> BaixaDespesas::itensConfigurados(const QSqlRecord& t) const
{
    return bpConsulta(QStringLiteral("select i.DS_REGISTRO, i.IT_VLRTOTAL, i.IT_DESCRICAO, t.TI_VLRTITULO, "
                                     "t.TI_REGISTRO from FORTITITENS i "
                                     "inner join FORTITULOS t on (t.TI_REGISTRO = i.TI_REGISTRO) "
                                     "where i.TI_REGISTRO = :Titulo and "
                                     "i.DS_REGISTRO in (:Juros, :Multa, :Desconto) order by i.IT_REGISTRO"),
                      {{"Titulo", t.value("TI_REGISTRO")},
                       {"Juros", codigo(0)},
                       {"Multa", codigo(1)},
                       {"Desconto", codigo(2)}});
}

bool BaixaDespesas::verificar(const QSqlRecord& t)
{
    bool ok = true;
    if (contaBanco(t).isEmpty()) {
        registrar(t, QString::fromUtf8("Conta Contábil da Conta Corrente em branco."), true);
        ok = false;
    }
    if (bpTexto(t, run_.colunas.fornecedor).isEmpty()) {
        bool itemEmBranco = false;
        for (const QSqlRecord& item : itens(t)) {
            const bool positivo = bpValor(item.value("IT_VLRTOTAL")).sign() >= 0;
            const QString conta =
                bpTexto(item, positivo ? run_.colunas.debitoDespesa : run_.colunas.creditoDespesa);
            if (conta.isEmpty()) {
                registrar(t, QString::fromUtf8("Conta Contábil do Item ") + codigoItem(item) + " em branco.", true);
                itemEmBranco = true;
            }
        }
        if (itemEmBranco) {
            registrar(t, QString::fromUtf8("Conta Contábil do Fornecedor em branco."), true);
            ok = false;
        }
    }
    const QList<QSqlRecord> configurados = itensConfigurados(t);
    for (int i = 0; i < 3; ++i) {
        const int ds = codigo(i);
        const bool tem = ds > 0 && std::any_of(configurados.begin(), configurados.end(), [ds](const QSqlRecord& r) {
                             return r.value("DS_REGISTRO").toInt() == ds;
                         });
        if (!tem)
            continue;
        const QString nome = QString::fromLatin1(kNomesCodigo[std::size_t(i)]);
        const auto despesa = run_.Despesas.localizar(ds);
        if (!despesa) {
            registrar(t, QString::fromUtf8("Receita de ") + nome + QString::fromUtf8(" não encontrada no arquivo de receitas."),
                      true);
            ok = false;
            continue;
        }
        if (bpTexto(*despesa, i == 2 ? run_.colunas.creditoDespesa : run_.colunas.debitoDespesa).isEmpty()) {
            registrar(t, QString::fromUtf8("Conta Contábil da Receita de ") + nome + " em branco.", true);
            ok = false;
        }
    }
    if (ok)
        registrar(t, QString::fromUtf8("Lançamento OK."), false);
    return ok;
}

QString BaixaDespesas::historico(const QSqlRecord& t, bool debito, const std::optional<QSqlRecord>& item) const
{
    DadosHistorico d;
    d.lado = LadoHistorico::Pagar;
    d.emissao = t.value("TI_DTAEMISSAO").toDate();
    d.vencimento = t.value("TI_DTAVENCIMENTO").toDate();
    d.baixa = t.value("TI_DTABAIXA").toDate();
    d.duplicata = bpTexto(t, "TI_DUPLICATA");
    d.valorBaixado = bpValor(t.value("TI_VLRBAIXADO"));
    d.registro = bpTexto(t, "TI_REGISTRO");
    d.cheque = bpTexto(t, "TI_CHEQUE");
    for (int i = 0; i < 4; ++i)
        d.observacoes[std::size_t(i)] = bpTexto(t, QStringLiteral("TI_OBSERVACAO%1").arg(i + 1));
    d.portador = bpTexto(t, "TI_PORTADOR");
    if (item) {
        d.descricaoItem = bpTexto(*item, "IT_DESCRICAO");
        if (const auto despesa = run_.Despesas.localizar(item->value("DS_REGISTRO").toInt()))
            d.historicoContabil = bpTexto(*despesa, "DS_DESC2");
    }
    QStringList linhas;
    for (int n = 1; n <= 5; ++n)
        linhas << MontarHistorico(ModeloHistorico(run_.configuracao.modelos, n, debito, !debito, LadoHistorico::Pagar), d);
    // Layout 3 carries the five lines, the others the first.
    return run_.ModoSaida == TextoLayout3 ? linhas.join(QLatin1Char(' ')) : linhas.first();
}

void BaixaDespesas::acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                                const std::optional<QSqlRecord>& item, bool historicoDebito)
{
    LinhaBaixa l;
    l.debito = debito;
    l.conta = conta;
    l.valor = valor;
    l.historico = historico(t, historicoDebito, item);
    l.documento = run_.ModoSaida == TextoLayout2 ? bpTexto(t, "TI_REGISTRO") : QString();
    l.data = t.value("TI_DTABAIXA").toDate();
    lote_ << l;
}

void BaixaDespesas::linhasDoTitulo(const QSqlRecord& t)
{
    const QList<QSqlRecord> lista = itens(t);
    const std::optional<QSqlRecord> primeiro = lista.isEmpty() ? std::nullopt : std::optional(lista.first());
    const QString fornecedor = bpTexto(t, run_.colunas.fornecedor);
    if (!fornecedor.isEmpty()) {
        // The title's own amount: what is left once interest and fine are
        // taken out and the discount given back, so the entry balances.
        acrescentar(t, true, fornecedor, bpValor(t.value("TI_VLRTOTAL")), primeiro, true);
    } else {
        for (const QSqlRecord& item : lista) {
            if (configurado(item.value("DS_REGISTRO").toInt()))
                continue;
            const Decimal v = bpValor(item.value("IT_VLRTOTAL"));
            if (v.sign() >= 0)
                acrescentar(t, true, bpTexto(item, run_.colunas.debitoDespesa), v, item, true);
            else
                acrescentar(t, false, bpTexto(item, run_.colunas.creditoDespesa), -v, item, true);
        }
    }
    const QList<QSqlRecord> configurados = itensConfigurados(t);
    for (int i = 0; i < 3; ++i) {
        const int ds = codigo(i);
        if (ds <= 0)
            continue;
        const auto item = std::find_if(configurados.begin(), configurados.end(),
                                       [ds](const QSqlRecord& r) { return r.value("DS_REGISTRO").toInt() == ds; });
        const auto despesa = run_.Despesas.localizar(ds);
        if (item == configurados.end() || !despesa)
            continue;
        const Decimal valor = bpTexto(*despesa, "DS_LIB_PELOVLRLIQUIDO") == QLatin1String("S")
                                  ? bpValor(t.value("TI_VLRTITULO"))
                                  : bpValor(item->value("IT_VLRTOTAL"));
        const bool desconto = i == 2;
        acrescentar(t, !desconto,
                    bpTexto(*despesa, desconto ? run_.colunas.creditoDespesa : run_.colunas.debitoDespesa), valor,
                    *item, !desconto);
    }
}

void BaixaDespesas::fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                               const Decimal& total, bool mudanca)
{
    LinhaBaixa banco;
    // A negative run moves money into the bank: its row is a debit.
    banco.debito = total.sign() < 0;
    banco.conta = contaBanco;
    banco.valor = total.abs();
    banco.historico = historico(ultimo, false, std::nullopt);
    banco.data = data;
    banco.outroLadoBranco = mudanca;
    lote_ << banco;

    Decimal debito, credito;
    bool contasDadas = true;
    for (const LinhaBaixa& l : lote_) {
        (l.debito ? debito : credito) += l.valor;
        contasDadas = contasDadas && !l.conta.trimmed().isEmpty();
    }
    if (debito != credito || !contasDadas) {
        registrar(ultimo, MensagemLancamentoNaoConfere(debito, credito), true);
        lote_.clear();
        return;
    }
    for (const LinhaBaixa& l : lote_) {
        RegistroTexto r;
        r.dia = l.data.day();
        r.mes = l.data.month();
        r.lote = numero_;
        r.documento = l.documento;
        r.valor = l.valor;
        const QString outro = l.outroLadoBranco ? QStringLiteral(" ") : QString();
        r.contaDebito = l.debito ? l.conta : outro;
        r.historicoDebito1 = l.debito ? l.historico : outro;
        r.contaCredito = l.debito ? outro : l.conta;
        r.historicoCredito1 = l.debito ? outro : l.historico;
        QString recusa;
        if (const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa))
            run_.RegistrarTexto(*registro);
        else
            registrar(ultimo, recusa, true);
    }
    lote_.clear();
}

void BaixaDespesas::postarGrupo(qsizetype inicio, qsizetype fim)
{
    if (inicio >= fim)
        return;
    Decimal total;
    bool temTitulo = false;
    numero_.clear();
    QDate dataLote = titulos_[inicio].value("TI_DTABAIXA").toDate();
    QString codigoBanco = bpTexto(titulos_[inicio], "CT_CODIGO");
    QString banco = contaBanco(titulos_[inicio]);
    for (qsizetype j = inicio; j < fim; ++j) {
        const QSqlRecord& t = titulos_[j];
        const QDate data = t.value("TI_DTABAIXA").toDate();
        if (temTitulo && bpTexto(t, "CT_CODIGO") != codigoBanco) {
            // Another bank account closes the run, whatever its total.
            fecharOuDescartar(titulos_[j - 1], contaBanco(titulos_[j - 1]),
                              titulos_[j - 1].value("TI_DTABAIXA").toDate(), total, true);
            total = Decimal();
            numero_.clear();
        } else if (temTitulo && data != dataLote) {
            fecharLote(titulos_[j - 1], banco, dataLote, total, true);
            total = Decimal();
        }
        total += bpValor(t.value("TI_VLRTITULO"));
        temTitulo = true;
        if (numero_.isEmpty() || data != dataLote) {
            bool numeroOk = false;
            const QVariant codigoBc = t.value("BC_CODIGO");
            const qint64 bc = codigoBc.isNull() ? 0 : codigoBc.toString().trimmed().toLongLong(&numeroOk);
            numero_ = numeroOk ? StrZero(bc, 3) : QStringLiteral("001");
        }
        linhasDoTitulo(t);
        dataLote = data;
        codigoBanco = bpTexto(t, "CT_CODIGO");
        banco = contaBanco(t);
    }
    if (temTitulo)
        fecharOuDescartar(titulos_[fim - 1], banco, dataLote, total, false);
    lote_.clear();
}

void BaixaDespesas::fecharOuDescartar(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                                      const Decimal& total, bool mudanca)
{
    // A run of nothing writes nothing; any other run closes with its bank row
    // and the check of its sides.
    const bool vazio = total.isZero() && std::all_of(lote_.begin(), lote_.end(),
                                                     [](const LinhaBaixa& l) { return l.valor.isZero(); });
    if (vazio)
        lote_.clear();
    else
        fecharLote(ultimo, contaBanco, data, total, mudanca);
}

void BaixaDespesas::executar()
{
    ProgressoIntegracao& progresso = run_.progresso();
    qsizetype inicioGrupo = 0;
    QString chequeGrupo;
    bool grupoOk = true;
    for (qsizetype i = 0; i < titulos_.size(); ++i) {
        const QSqlRecord& t = titulos_[i];
        const QString cheque = bpTexto(t, "TI_CHEQUE");
        if (cheque != chequeGrupo) {
            if (grupoOk)
                postarGrupo(inicioGrupo, i);
            inicioGrupo = i;
            chequeGrupo = cheque;
            grupoOk = true;
        }
        if (!verificar(t))
            grupoOk = false;
        progresso.avanco();
    }
    if (grupoOk && !titulos_.isEmpty())
        postarGrupo(inicioGrupo, titulos_.size());
}

}  // namespace

QString MensagemLancamentoNaoConfere(const Decimal& debito, const Decimal& credito)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return QString::fromUtf8("Lançamento não confere: débito ") + ValorHistorico(debito, brasil) +
           QString::fromUtf8(", crédito ") + ValorHistorico(credito, brasil) + ".";
}

void IntegrarBaixaDespesas(IntegracaoContabil& run)
{
    if (run.ModoSaida < TextoLayout1 || run.ModoSaida > TextoLayout3) {
        run.RegistrarItemIndisponivel(ItemIntegracao::BaixaFornecedor);
        return;
    }
    BaixaDespesas(run).executar();
}

}  // namespace kv::accounting
