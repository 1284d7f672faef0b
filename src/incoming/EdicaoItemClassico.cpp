/*
 * Applies one typed value at a time to a classic invoice item and recomputes what depends on it.
 * DigitarCampoItem works on a copy, chooses the branch by column name and writes the copy back
 * only when no question arises, so a refused or unreadable value leaves the item untouched.
 * RecalcularItemClassico then settles the IPI and the other taxes of the whole item. Callers have
 * two ways out to handle: a returned question, and an exception for text that is no number or for
 * an unknown column.
 */
#include "incoming/EdicaoItemClassico.h"

#include "incoming/CadastrosNotaClassica.h"

#include <stdexcept>

namespace kv::incoming {

namespace {

const QString kKvMarloItem = QStringLiteral("KvMarlo");
const QString kSupervisorItem = QStringLiteral("Supervisor");

// The product's ICMS situation, or one typed, with its key and type; types
// "2" and "3" take no rate.
std::optional<PerguntaItemClassico> aplicarSituacaoIcms(ItemNotaClassica& item, const QString& codigo,
                                                        const Decimal* aliquota)
{
    // Key and type are cleared first: a code that is not three characters long is taken without a
    // question, but leaves no situation behind and keeps the earlier rate.
    item.rtIcms = codigo;
    item.situacaoIcms = 0;
    item.tipoIcms.clear();
    if (codigo.size() != 3)
        return std::nullopt;
    const auto situacao = SituacaoIcms(codigo);
    if (!situacao)
        return PerguntaItemClassico{kKvMarloItem,
                                    QString::fromUtf8("Rotina de Tributação do ICMS não Encontrada. \rDeseja Continuar ?"),
                                    QString::fromUtf8("Informe outro código.")};
    item.situacaoIcms = situacao->first;
    item.tipoIcms = situacao->second;
    // A null aliquota keeps the rate the item already has; types 2 and 3 set it to zero in either
    // case.
    if (item.tipoIcms == QLatin1String("2") || item.tipoIcms == QLatin1String("3"))
        item.aliquotaIcms = Decimal();
    else if (aliquota)
        item.aliquotaIcms = *aliquota;
    return std::nullopt;
}

}  // namespace

Decimal ValorDigitadoItem(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // A comma shows that points separate thousands: "1.234,56" becomes 1234.56. Without a comma
    // the point is the decimal one, so "1.234" is read as 1.234.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Decimal::fromString(t);
    } catch (const std::exception&) {
        throw std::runtime_error(QString::fromUtf8("'%1' não é um valor válido.").arg(texto.trimmed()).toStdString());
    }
}

std::optional<PerguntaItemClassico> DigitarCampoItem(ItemNotaClassica& item, const QString& campo,
                                                     const QString& texto, const ContextoItemClassico& contexto)
{
    const QString c = campo.toUpper();
    ItemNotaClassica novo = item;
    std::optional<PerguntaItemClassico> pergunta;
    if (c == QLatin1String("IT_PRODUTO")) {
        // Hyphens are dropped, so "12-34" is looked up and kept as "1234".
        const QString codigo = QString(texto).remove(QLatin1Char('-')).trimmed();
        if (codigo.isEmpty()) {
            novo.codigo.clear();
            novo.produto = 0;
        } else if (const auto produto = ProdutoClassicoPorCodigo(codigo)) {
            novo.codigo = codigo;
            AplicarProdutoItem(novo, *produto, contexto.aliquotaEstado, contexto.casas);
            // The product's ICMS situation goes where a typed one goes, with
            // its type looked up; its own rate stands.
            if (!produto->situacaoIcms.isEmpty())
                pergunta = aplicarSituacaoIcms(novo, SituacaoDigitada(produto->situacaoIcms, false), nullptr);
            if (!pergunta)
                CalcularIcmsItem(novo, contexto.ipiNaBase);
        } else {
            pergunta = PerguntaItemClassico{kSupervisorItem, QStringLiteral("Produto não Encontrado. \rDeseja Continuar ?"),
                                            QStringLiteral("Informe outro produto.")};
        }
    } else if (c == QLatin1String("IT_QUANTIDADE") || c == QLatin1String("IT_VLRUNITARIO")) {
        (c == QLatin1String("IT_QUANTIDADE") ? novo.quantidade : novo.valorUnitario) = ValorDigitadoItem(texto);
        // The product is fetched again for its rates; without one, CalcularSubtotalItem receives
        // null.
        const auto produto = novo.codigo.isEmpty() ? std::nullopt : ProdutoClassicoPorCodigo(novo.codigo);
        CalcularSubtotalItem(novo, contexto.casas, produto ? &*produto : nullptr);
    } else if (c == QLatin1String("IT_RTIPI")) {
        novo.rtIpi = SituacaoDigitada(texto, true);
        // Only a complete three-character situation is looked up; any other length is taken as it
        // stands.
        if (novo.rtIpi.size() == 3 && !SituacaoIpiExiste(novo.rtIpi))
            pergunta = PerguntaItemClassico{
                kSupervisorItem, QString::fromUtf8("Rotina de Tributação de IPI não Encontrada. \rDeseja Continuar ?"),
                QString::fromUtf8("Informe outro código.")};
    } else if (c == QLatin1String("IT_RTICMS")) {
        // A typed situation brings the state's rate with it, whereas the product branch passes
        // null to keep its own.
        pergunta = aplicarSituacaoIcms(novo, SituacaoDigitada(texto, false), &contexto.aliquotaEstado);
        if (!pergunta)
            CalcularIcmsItem(novo, contexto.ipiNaBase);
    } else if (c == QLatin1String("IT_ALQIPI")) {
        novo.aliquotaIpi = ValorDigitadoItem(texto);
        if (!AliquotaIpiValida(novo.aliquotaIpi))
            pergunta = PerguntaItemClassico{kKvMarloItem, QString::fromUtf8("Aliquota do IPI inválida. \rDeseja Continuar ?"),
                                            QStringLiteral("Informe outra Aliquota.")};
    } else if (c == QLatin1String("IT_ALQICMS")) {
        novo.aliquotaIcms = ValorDigitadoItem(texto);
    } else if (c == QLatin1String("IT_DESCRICAO")) {
        novo.descricao = texto.trimmed();
    } else if (c == QLatin1String("IT_UNIDADE")) {
        novo.unidade = texto.trimmed().toUpper();
    } else {
        throw std::invalid_argument("column not typed in the classic item: " + campo.toStdString());
    }
    if (!pergunta)
        item = novo;
    return pergunta;
}

bool RecalcularItemClassico(ItemNotaClassica& item, const ContextoItemClassico& contexto)
{
    // The IPI has to come first, because CalcularImpostosItem may count it in the ICMS base when
    // ipiNaBase is set.
    const bool tributado = CalcularIpiItem(item);
    CalcularImpostosItem(item, contexto.ipiNaBase);
    return tributado;
}

}  // namespace kv::incoming
