#include "accounting/BaixaLote.h"

#include "accounting/BaixasPagar.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>

namespace kv::accounting {

Decimal ValorColuna(const QSqlRecord& r, const QString& coluna)
{
    const QVariant v = r.value(coluna);
    const QString t = v.toString().trimmed();
    return v.isNull() || t.isEmpty() ? Decimal() : Decimal::fromString(t);
}

QString TextoColuna(const QSqlRecord& r, const QString& coluna)
{
    return r.value(coluna).toString().trimmed();
}

Decimal ValorProprioTitulo(const QSqlRecord& titulo, const QList<QSqlRecord>& configurados, const QString& chave,
                           int juros, int multa, int desconto)
{
    Decimal v = ValorColuna(titulo, "TI_VLRTITULO");
    for (const QSqlRecord& linha : configurados) {
        const int codigo = linha.value(chave).toInt();
        if (codigo <= 0)
            continue;
        const Decimal valor = ValorColuna(linha, "IT_VLRTOTAL");
        if (codigo == juros || codigo == multa)
            v -= valor;
        else if (codigo == desconto)
            v += valor;
    }
    return v;
}

QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& p)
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

QString CodigoItem(const QSqlRecord& item, const QString& cod1, const QString& cod2)
{
    return StrZero(item.value(cod1).toLongLong(), 3) + "." + StrZero(item.value(cod2).toLongLong(), 3);
}

QString CodigoBancoRegistro(const QSqlRecord& titulo)
{
    QVariant valor;
    for (int i = 0; i < titulo.count(); ++i)
        if (titulo.fieldName(i).compare(QLatin1String("BC_CODIGO"), Qt::CaseInsensitive) == 0)
            valor = titulo.value(i);
    bool ok = false;
    const qint64 n = valor.isNull() ? 0 : valor.toString().trimmed().toLongLong(&ok);
    return ok ? StrZero(n, 3) : QStringLiteral("001");
}

bool LoteTexto::vazio() const
{
    return std::all_of(linhas_.begin(), linhas_.end(), [](const LinhaLancamento& l) { return l.valor.isZero(); });
}

void LoteTexto::gravarLinhas(const QString& lote, QString& erro)
{
    Decimal debito, credito;
    bool contasDadas = true;
    for (const LinhaLancamento& l : linhas_) {
        (l.debito ? debito : credito) += l.valor;
        contasDadas = contasDadas && !l.conta.trimmed().isEmpty();
    }
    if (debito != credito || !contasDadas) {
        erro = MensagemLancamentoNaoConfere(debito, credito);
        linhas_.clear();
        return;
    }
    // Every record of the entry, or none of them.
    QStringList registros;
    for (const LinhaLancamento& l : linhas_) {
        RegistroTexto r;
        r.dia = l.data.day();
        r.mes = l.data.month();
        r.lote = lote;
        r.documento = l.documento;
        r.valor = l.valor;
        const QString outro = l.outroLadoBranco ? QStringLiteral(" ") : QString();
        r.contaDebito = l.debito ? l.conta : outro;
        r.historicoDebito1 = l.debito ? l.historico : outro;
        r.contaCredito = l.debito ? outro : l.conta;
        r.historicoCredito1 = l.debito ? outro : l.historico;
        QString recusa;
        const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa);
        if (!registro) {
            erro = recusa;
            linhas_.clear();
            return;
        }
        registros << *registro;
    }
    for (const QString& r : registros)
        run_.RegistrarTexto(r);
    linhas_.clear();
}

}  // namespace kv::accounting
