#include "invoicing/CamposCabecalho.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"
#include "tax/SimplesIcmsRate.h"

#include <QStringList>

namespace kv::invoicing {

bool CarregarComprador(TdmNotaSaida& dm)
{
    CabecalhoTela& tela = dm.formulario.tela;
    const QVariantMap c = primeiraLinha(
        QStringLiteral("Select CO_REGISTRO, CO_CODIGO, CO_DESCRICAO From COMPRADORES Where CO_codigo = :codigo"),
        {{QStringLiteral("codigo"), codigoDigitado(tela.codigoComprador)}});
    if (c.isEmpty())
        return false;
    tela.descricaoComprador = textoDe(c, "CO_DESCRICAO");
    if (dm.QuNfSaida.isEditing())
        dm.QuNfSaida.setValue(QStringLiteral("VE_REGISTRO"), inteiroDe(c, "CO_REGISTRO"));
    return true;
}

QString SemLinhasEmBranco(const QString& texto)
{
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas;
    for (const QString& linha : normalizado.split(QLatin1Char('\n')))
        if (!linha.trimmed().isEmpty())
            linhas << linha;
    return linhas.join(QLatin1Char('\n'));
}

bool SairCarimbo5(QString& texto)
{
    texto = SemLinhasEmBranco(texto);
    const int linhas = texto.isEmpty() ? 0 : static_cast<int>(texto.count(QLatin1Char('\n'))) + 1;
    if (linhas <= 5)
        return true;
    MessageService::information(legendaModulo(), QStringLiteral("O limite máximo de 5 linhas para esse carimbo foi "
                                                                "ultrapassado, favor verificar..."));
    return false;
}

bool TrocarParaItens(int carimbo, bool ignorarValidacao, bool proximoHabilitado, bool abaItensVisivel)
{
    if (ignorarValidacao || !abaItensVisivel)
        return false;
    if (carimbo >= 1 && carimbo <= 3)
        return !proximoHabilitado;
    return carimbo == 4;
}

bool TrocaDeAbaPermitida(TdmNotaSaida& dm)
{
    if (!dm.QuNfSaida.isEditing())
        return true;
    const CabecalhoTela& tela = dm.formulario.tela;
    if (tela.codigoOperacao.trimmed().isEmpty()) {
        MessageService::information(legendaModulo(), QStringLiteral("Informe a operação!"));
        return false;
    }
    if (tela.codigoParceiro.trimmed().isEmpty()) {
        MessageService::information(legendaModulo(), QStringLiteral("Informe o cliente!"));
        return false;
    }
    return true;
}

bool MarcarDataSaida(TdmNotaSaida& dm, bool marcado)
{
    db::DataSet& h = dm.QuNfSaida;
    if (!marcado && h.isEditing()) {
        h.setValue(QStringLiteral("NF_DTASAIDA"), QVariant());
        h.setValue(QStringLiteral("NF_HORASAIDA"), QVariant());
    }
    return marcado;
}

bool SairFormaPagto(TdmNotaSaida& dm, bool ignorarValidacao)
{
    if (dm.formulario.tela.codigoFormaPagto.trimmed().isEmpty() || ignorarValidacao || CarregarFormaPagto(dm))
        return true;
    MessageService::error(legendaModulo(), QStringLiteral(" Forma de pagamento não localizada."));
    return false;
}

void CarregarLinhasCorpo(TdmNotaSaida& dm)
{
    const QVariantMap c = linhaConfiguracao(configuracaoEmpresa().CECODEMP);
    NotaSaidaFormState& f = dm.formulario;
    if (c.isEmpty()) {
        f.TotalLinhasCorpo = 20;
        f.LimitarLinhasCorpo = true;
        return;
    }
    f.TotalLinhasCorpo = inteiroDe(c, "CO_NFSAIDAITENS");
    f.LimitarLinhasCorpo = textoDe(c, "CO_NFSAIDAITENS_LIMITE") == QLatin1String("S");
}

void LembrarFormaPagto(TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    dm.formulario.FormaPagtoTitulos =
        h.isOpen() && !h.isEmpty() ? static_cast<int>(h.field(QStringLiteral("FO_REGISTRO")).asInteger()) : 0;
}

void SairDataEmissao(TdmNotaSaida& dm)
{
    if (!configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")))
        return;
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isOpen() || h.isEmpty())
        return;
    dm.formulario.aliquotaIcmsSimples = tax::AliquotaIcmsSimples(
        configuracaoEmpresa().CECODEMP, h.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime().date());
}

bool LimparUfVeiculo(TdmNotaSaida& dm)
{
    if (!dm.QuNfSaida.isEditing())
        return false;
    dm.QuNfSaida.setValue(QStringLiteral("NF_VEICULOUF"), QVariant());
    return true;
}

bool PularComissao(const TdmNotaSaida& dm, int vendedor)
{
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isOpen() || h.isEmpty())
        return true;
    const QString coluna =
        vendedor <= 1 ? QStringLiteral("VE_REGISTRO") : QStringLiteral("VE_REGISTRO%1").arg(vendedor);
    const db::Field f = h.field(coluna);
    return f.isNull() || f.asInteger() == 0;
}

bool DigitarDataSaida(TdmNotaSaida& dm, const QString& texto)
{
    QString resto = texto;
    resto.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (!resto.trimmed().isEmpty() || !dm.QuNfSaida.isEditing())
        return false;
    dm.QuNfSaida.setValue(QStringLiteral("NF_DTASAIDA"), QVariant());
    return true;
}

QString LinhasCarimbo(const TdmNotaSaida& dm, int carimbo)
{
    const db::DataSet& h = dm.QuNfSaida;
    const bool aberta = h.isOpen() && !h.isEmpty();
    QStringList linhas;
    for (int i = 1; i <= 5; ++i) {
        const QString coluna = QStringLiteral("NF_CARIMBO%1LINHA%2").arg(carimbo).arg(i);
        linhas << (aberta && !h.field(coluna).isNull() ? h.field(coluna).asString() : QString());
    }
    return linhas.join(QLatin1Char('\n'));
}

bool GravarLinhasCarimbo(TdmNotaSaida& dm, int carimbo, const QString& texto)
{
    db::DataSet& h = dm.QuNfSaida;
    if (!h.isEditing())
        return false;
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linhas = normalizado.split(QLatin1Char('\n'));
    for (int i = 1; i <= 5; ++i) {
        // A line column holds 40 characters, as the memo's keyboard limit.
        const QString linha = i <= linhas.size() ? linhas.at(i - 1).left(40) : QString();
        h.setValue(QStringLiteral("NF_CARIMBO%1LINHA%2").arg(carimbo).arg(i),
                   linha.trimmed().isEmpty() ? QVariant() : QVariant(linha));
    }
    return true;
}

}  // namespace kv::invoicing
