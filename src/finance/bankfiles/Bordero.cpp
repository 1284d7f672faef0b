#include "finance/bankfiles/Bordero.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "db/ListaChaves.h"
#include "finance/bankfiles/RemessaErro.h"

namespace kv::finance::bankfiles {

namespace {

// The highest sequence among the stored numbers of the type: what follows
// the type code, as a whole number (numbers of another shape are ignored).
qint64 maiorSequencia(const QString& tipoCodigo, const QString& empresa)
{
    db::DataSet q(QStringLiteral(
        "select distinct f.CODBORDERO from FORTITULOS f join TIPOS t on t.TP_REGISTRO = f.TP_REGISTRO "
        "where t.TP_CODIGO = :Tipo and f.CECODEMP = :Empresa and f.CODBORDERO starting with :Tipo"));
    q.setParam(QStringLiteral("Tipo"), tipoCodigo);
    q.setParam(QStringLiteral("Empresa"), empresa);
    q.open();
    qint64 maior = 0;
    for (q.first(); !q.eof(); q.next()) {
        bool ok = false;
        const qint64 n = q.field(0).asString().trimmed().mid(tipoCodigo.size()).toLongLong(&ok);
        if (ok && n > maior)
            maior = n;
    }
    return maior;
}

}  // namespace

ListaBordero MontarBordero(const QList<TituloRemessa>& titulos)
{
    ListaBordero b;
    if (titulos.isEmpty())
        return b;
    const QString primeiro = titulos.first().TP_CODIGO;
    for (const TituloRemessa& t : titulos) {
        if (t.TP_CODIGO != primeiro)
            b.tiposDiferentes = true;
        const bool linhaErrada = t.Barra_Certa == QLatin1String("N") && t.TP_PAGAMENTO == CompensacaoNormal;
        if (linhaErrada || t.TP_CODIGO.trimmed().isEmpty() || t.PINTA == QLatin1String("S"))
            continue;
        b.titulos << t.TI_REGISTRO;
        b.total += t.TI_VLRTITULO;
    }
    return b;
}

QDate DataPagamentoBordero(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw RemessaErro::erro(QStringLiteral("Data Inválida."));
    return d;
}

QString ProximoNumeroBordero(const QString& tipoCodigo, const QString& empresa)
{
    return tipoCodigo + StrZero(maiorSequencia(tipoCodigo, empresa) + 1, 6);
}

QString GravarBordero(const QString& tipoCodigo, const QString& empresa, const QList<int>& titulos)
{
    db::UnitOfWork work;
    // Locking the type's rows makes a second bordero of the type wait until
    // this one's number is stored.
    db::DataSet trava(
        QStringLiteral("select TP_REGISTRO from TIPOS where TP_CODIGO = :Tipo and CECODEMP = :Empresa with lock"));
    trava.setParam(QStringLiteral("Tipo"), tipoCodigo);
    trava.setParam(QStringLiteral("Empresa"), empresa);
    trava.open();
    const QString numero = ProximoNumeroBordero(tipoCodigo, empresa);
    for (const QList<int>& parte : db::PartesDaLista(titulos)) {
        db::executeStatement(work.database(),
                             QStringLiteral("update FORTITULOS set CODBORDERO = :Numero where TI_REGISTRO in (") +
                                 db::MarcadoresLista(int(parte.size())) + QLatin1Char(')'),
                             [&](const QString& nome) -> std::optional<QVariant> {
                                 if (nome == QLatin1String("Numero"))
                                     return QVariant(numero);
                                 if (nome.startsWith(QLatin1Char('K')))
                                     return QVariant(parte.value(nome.mid(1).toInt()));
                                 return std::nullopt;
                             });
    }
    work.commit();
    return numero;
}

QString DescricaoTipoBordero(const QString& tipoCodigo, const QString& empresa)
{
    db::DataSet q(QStringLiteral("select first 1 TP_DESCRICAO from TIPOS where TP_CODIGO = :Tipo and CECODEMP = :Empresa "
                                 "order by TP_REGISTRO"));
    q.setParam(QStringLiteral("Tipo"), tipoCodigo);
    q.setParam(QStringLiteral("Empresa"), empresa);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

QString PerguntaTiposDiferentes()
{
    return QStringLiteral("Existem Tipos de Pagamentos diferentes no Bordero. Deseja continuar?");
}

}  // namespace kv::finance::bankfiles
