#include "finance/bankfiles/TitulosRemessa.h"

#include "finance/bankfiles/LeiturasRemessa.h"
#include "finance/bankfiles/RemessaErro.h"

#include <algorithm>

namespace kv::finance::bankfiles {

namespace {

int bancoComoNumero(const TituloRemessa& t)
{
    bool ok = false;
    const int banco = t.cod_banco.trimmed().toInt(&ok);
    if (!ok)
        throw RemessaErro::erro(QStringLiteral("O banco \"%1\" do título %2 não é um número.")
                                    .arg(t.cod_banco)
                                    .arg(t.TI_REGISTRO));
    return banco;
}

bool boletoComLinhaErrada(const TituloRemessa& t)
{
    return t.Barra_Certa == QLatin1String("N") && t.TP_PAGAMENTO == CompensacaoNormal;
}

TituloEnvio copiar(const TituloRemessa& t)
{
    TituloEnvio envio;
    envio.titulo = t;
    envio.FB_TIPO = t.FB_TIPO.trimmed().toInt();
    if (t.TP_PAGAMENTO != CompensacaoNormal) {
        envio.titulo.FO_ENDERECO.clear();
        envio.titulo.FO_NUMERO.clear();
        envio.titulo.FO_COMPL.clear();
        envio.titulo.FO_CEP.clear();
    }
    envio.titulosPagos << t.TI_REGISTRO;
    return envio;
}

}  // namespace

bool VerificarCodigoBarras(const QList<TituloRemessa>& titulos)
{
    for (const TituloRemessa& t : titulos) {
        if (t.TP_PAGAMENTO != CompensacaoNormal)
            continue;
        const int tamanho = int(t.Cod_barra.trimmed().size());
        const bool concessionaria = t.AT_CONCESSIONARIA == QLatin1String("S");
        if (tamanho != (concessionaria ? 48 : 47))
            return true;
    }
    return false;
}

int ContarRejeitados(const QList<TituloRemessa>& titulos, int titulosRejeitados)
{
    int contagem = 0;
    for (const TituloRemessa& t : titulos) {
        if (boletoComLinhaErrada(t))
            ++contagem;
        if (t.TP_CODIGO.isEmpty())
            ++titulosRejeitados;
    }
    return contagem + titulosRejeitados;
}

bool TituloDestacado(const TituloRemessa& t)
{
    return boletoComLinhaErrada(t) || t.TP_CODIGO.isEmpty() || t.PINTA == QLatin1String("S");
}

QString TextoTipoPagamento(int tipo)
{
    switch (tipo) {
    case SemTipo: return {};
    case CompensacaoNormal: return QStringLiteral("Compensação normal");
    case Doc: return QStringLiteral("DOC");
    case Ted: return QStringLiteral("TED");
    case DarfNormal: return QStringLiteral("Darf Normal");
    case Gps: return QStringLiteral("GPS");
    case DarfSimples: return QStringLiteral("Darf Simples");
    case Iptu: return QStringLiteral("IPTU");
    case Darj: return QStringLiteral("DARJ");
    case Gare: return QStringLiteral("GARE");
    default: return QString::number(tipo);
    }
}

QString TextoTipoConta(const QString& fbTipo)
{
    const QString t = fbTipo.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("Conta Corrente");
    if (t == QLatin1String("2"))
        return QStringLiteral("Poupança");
    return t;
}

QList<TituloEnvio> MontarTitulosRemessa(const QList<TituloRemessa>& titulos, int codigoBanco, bool incluirTributos)
{
    QList<TituloEnvio> remessa;
    for (const TituloRemessa& t : titulos) {
        if (t.PINTA == QLatin1String("S"))
            continue;
        const QString fbTipo = t.FB_TIPO.trimmed();
        if (t.TP_PAGAMENTO == CompensacaoNormal) {
            auto mesmo = std::find_if(remessa.begin(), remessa.end(), [&](const TituloEnvio& r) {
                return r.titulo.TP_PAGAMENTO == CompensacaoNormal && r.titulo.FO_REDUZIDO == t.FO_REDUZIDO &&
                       r.titulo.Cod_barra == t.Cod_barra;
            });
            if (mesmo != remessa.end()) {
                mesmo->titulo.TI_VLRTITULO += t.TI_VLRTITULO;
                mesmo->titulosPagos << t.TI_REGISTRO;
                continue;
            }
            TituloEnvio envio = copiar(t);
            envio.TIPO = fbTipo.isEmpty()                     ? QStringLiteral("5")
                         : bancoComoNumero(t) == codigoBanco ? QStringLiteral("1")
                                                              : QStringLiteral("3");
            remessa << envio;
            continue;
        }
        if (t.FB_REGISTRO.trimmed().isEmpty() && !incluirTributos)
            continue;
        TituloEnvio envio = copiar(t);
        envio.TIPO = (fbTipo.isEmpty() || fbTipo == QLatin1String("2")) ? QStringLiteral("5")
                     : bancoComoNumero(t) == codigoBanco                  ? QStringLiteral("1")
                                                                          : QStringLiteral("3");
        remessa << envio;
    }
    std::stable_sort(remessa.begin(), remessa.end(),
                     [](const TituloEnvio& a, const TituloEnvio& b) { return a.TIPO < b.TIPO; });
    return remessa;
}

void CompletarContaFornecedor(TituloRemessa& t)
{
    if (t.FB_REGISTRO.trimmed().isEmpty())
        return;
    const auto conta = ContaDoFornecedor(t.FB_REGISTRO, t.CFCODIGO);
    if (!conta)
        return;
    if (t.TP_PAGAMENTO == Doc || t.TP_PAGAMENTO == Ted) {
        t.FO_CNPJ = conta->FB_CNJPJ;
        // An account without a holder name keeps the supplier's name: a credit must name someone.
        if (!conta->FB_NOME.trimmed().isEmpty())
            t.FO_RAZAO = conta->FB_NOME;
    }
    t.cod_banco = conta->BC_CODIGO.trimmed();
    t.FB_CONTA = conta->FB_CONTA;
    t.FB_CONTADIG = conta->FB_DIG;
    t.FB_AGENCIA = conta->FB_AGENCIA;
    t.FB_AGENCIADIG = conta->FB_AGENCIADIG;
}

QList<TituloRemessa> OrdenarParaBanco001(QList<TituloRemessa> titulos)
{
    std::stable_sort(titulos.begin(), titulos.end(), [](const TituloRemessa& a, const TituloRemessa& b) {
        if (a.TP_PAGAMENTO != b.TP_PAGAMENTO)
            return a.TP_PAGAMENTO < b.TP_PAGAMENTO;
        return QString::number(a.BC_CODIGO).compare(QString::number(b.BC_CODIGO), Qt::CaseInsensitive) < 0;
    });
    return titulos;
}

}  // namespace kv::finance::bankfiles
