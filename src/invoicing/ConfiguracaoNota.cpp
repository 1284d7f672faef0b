#include "invoicing/ConfiguracaoNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/SerieNumeracao.h"
#include "invoicing/TdmNotaSaida.h"

#include <optional>

namespace kv::invoicing {

namespace {

// The company whose configuration row applies to the selected one.
QString empresaDaConfiguracao()
{
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    if (!c.codigoConfiguracao.trimmed().isEmpty())
        return c.codigoConfiguracao.trimmed();
    return c.CECODEMP;
}

// The text of the company's first certificate row; none without a row.
std::optional<QString> certificadoDaEmpresa(const QString& empresa)
{
    db::DataSet q(QStringLiteral("select first 1 CERTIFICADO from CERTIFICADOS_NFE where CECODEMP = :e order by ID"));
    q.setParam(QStringLiteral("e"), empresa);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.field(QStringLiteral("CERTIFICADO")).asString();
}

}  // namespace

void CarregarConfiguracaoNota(TdmNotaSaida& dm, int usuario)
{
    NotaSaidaFormState& f = dm.formulario;
    const QString empresa = configuracaoEmpresa().CECODEMP;

    const std::optional<QString> certificado = certificadoDaEmpresa(empresa);
    f.certificado = certificado.has_value();
    f.FreteNoItem = f.certificado;
    if (certificado) {
        for (int i = 0; i < 3; ++i)
            f.Certificados[i] = certificado->mid(i * 199, 199);
    } else {
        const QVariantMap e = primeiraLinha(
            QStringLiteral("select EM_CERTIFICADO1, EM_CERTIFICADO2, EM_CERTIFICADO3 from EMPRESAS where CECODEMP = :e"),
            {{QStringLiteral("e"), empresa}});
        f.Certificados = {textoDe(e, "EM_CERTIFICADO1"), textoDe(e, "EM_CERTIFICADO2"),
                          textoDe(e, "EM_CERTIFICADO3")};
    }

    const QVariantMap co = linhaConfiguracao(empresaDaConfiguracao());
    if (co.isEmpty()) {
        f.QtdCarimbos = 2;
        f.ModoCarimbos = 2;
        f.TotalLinhasCorpo = 20;
        f.LinhasLivres = 20;
        f.LimitarLinhasCorpo = true;
        f.LayoutNota = QStringLiteral("1");
    } else {
        f.TotalLinhasCorpo = inteiroDe(co, "CO_NFSAIDAITENS");
        f.LinhasLivres = f.TotalLinhasCorpo;
        f.LimitarLinhasCorpo = textoDe(co, "CO_NFSAIDAITENS_LIMITE") == QLatin1String("S");
        f.QtdCarimbos = inteiroDe(co, "CO_NFSAIDACARIMBOS");
        f.ModoCarimbos = f.QtdCarimbos;
        if (!f.FreteNoItem)
            f.FreteNoItem = textoDe(co, "CO_FRETEITEM") == QLatin1String("S");
        bool numero = false;
        const int layout = textoDe(co, "CO_CODIGO_LAYOUT_NF").toInt(&numero);
        f.LayoutNota = numero ? QString::number(layout) : QString();
    }

    // The user's own row, by a bound key.
    const QVariantMap u = primeiraLinha(QStringLiteral("select US_ALTERANFE from USUARIOS where US_REGISTRO = :u"),
                                        {{QStringLiteral("u"), usuario}});
    f.PodeAlterarNFe = textoDe(u, "US_ALTERANFE") == QLatin1String("S");
    f.usuario = usuario;
    // Who and which company the header's log entries name, and how many the company keeps.
    dm.QuNfSaida.User = usuario;
    dm.QuNfSaida.Empresa = empresa;
    dm.QuNfSaida.MaxLog = configuracaoEmpresa().maxLog;
}

int LayoutImpressao()
{
    try {
        const int layout = LayoutConfigurado();
        return layout >= 1 ? layout : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

}  // namespace kv::invoicing
