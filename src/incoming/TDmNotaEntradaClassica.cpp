/*
 * Loads one incoming invoice and its items into two cached queries, then numbers the item rows and
 * draws the serial marks that editing adds. CarregarNota fills both queries and clears the item
 * counter and the mark; Incluir builds on it with key 0, while Editar expects the invoice to be
 * loaded already and rebuilds the counter from its rows. NovoItem relies on that counter, so
 * Incluir or Editar has to run first. The changes stay in the query caches, as nothing here
 * applies them.
 */
#include "incoming/TDmNotaEntradaClassica.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "db/TableUpdates.h"
#include "users/LoggedUser.h"

namespace kv::incoming {

TDmNotaEntradaClassica::TDmNotaEntradaClassica()
    : QuNfEntrada(QStringLiteral("select * from NOTAENTRADA where CECODEMP = :Data1 and nf_registro = :Data2 "
                                 "order by NF_NUMERO")),
      QuNfItens(QStringLiteral("select * from NOTAENTRADAITENS where NF_REGISTRO = :NF_REGISTRO "
                               "order by NF_REGISTRO, IT_NUMERO"))
{
    for (ui::TKvQuery* q : {&QuNfEntrada, &QuNfItens}) {
        q->setCachedUpdates(true);
        q->Log = true;
        q->User = users::loggedUser().id();
        q->Empresa = configuracaoEmpresa().CECODEMP;
        q->MaxLog = configuracaoEmpresa().maxLog;
    }
    db::useTableUpdates(QuNfEntrada, QStringLiteral("NOTAENTRADA"), {QStringLiteral("NF_REGISTRO")});
    // Items need both columns as key because IT_NUMERO starts again at 1 in each new invoice.
    db::useTableUpdates(QuNfItens, QStringLiteral("NOTAENTRADAITENS"),
                        {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")});
    QuNfEntrada.PrimaryKeys = {QStringLiteral("NF_REGISTRO")};
    QuNfItens.PrimaryKeys = {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")};
    QuNfEntrada.onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("NF_SERIE"), QStringLiteral("1"));
        ds.setValue(QStringLiteral("NF_ESPECIE"), QStringLiteral("NF"));
        ds.setValue(QStringLiteral("NF_USO_CONSUMO"), QStringLiteral("N"));
    };
    // Runs at each post of the header, so Codigo follows an NF_NUMERO that was corrected after an
    // earlier post.
    QuNfEntrada.beforePost = [this](db::DataSet& ds) {
        ds.setValue(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
        QuNfEntrada.Codigo = ds.field(QStringLiteral("NF_NUMERO")).asString().trimmed();
    };
}

void TDmNotaEntradaClassica::CarregarNota(int registro)
{
    QuNfItens.close();
    QuNfEntrada.close();
    QuNfEntrada.setParam(QStringLiteral("Data1"), configuracaoEmpresa().CECODEMP);
    QuNfEntrada.setParam(QStringLiteral("Data2"), registro);
    QuNfEntrada.open();
    QuNfItens.setParam(QStringLiteral("NF_REGISTRO"), registro);
    QuNfItens.open();
    UltimoItem = 0;
    marca_ = 0;
}

void TDmNotaEntradaClassica::Incluir(const QVariant& naturezaAnterior)
{
    // Must come first: it empties both queries and resets the counter and the mark, which would
    // wipe a mark drawn earlier.
    CarregarNota(0);
    QuNfEntrada.append();
    QuNfEntrada.setValue(QStringLiteral("NF_REGISTRO"), 0);
    QuNfEntrada.setValue(QStringLiteral("NO_REGISTRO"), naturezaAnterior.isValid() && !naturezaAnterior.isNull()
                                                            ? naturezaAnterior
                                                            : QVariant(0));
    QuNfEntrada.setValue(QStringLiteral("NF_CONSIGNACAO"), QStringLiteral("N"));
    QuNfEntrada.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("F"));
    marca_ = NovaMarcaSeries();
}

void TDmNotaEntradaClassica::Editar()
{
    QuNfEntrada.edit();
    UltimoItem = 0;
    const int numero = QuNfItens.fieldIndex(QStringLiteral("IT_NUMERO"));
    // Takes the highest number, not the row count: items 1, 2 and 5 give 5, so the next one is 6
    // and cannot repeat a stored key.
    for (int linha = 0; linha < QuNfItens.recordCount(); ++linha)
        UltimoItem = std::max(UltimoItem, QuNfItens.value(linha, numero).toInt());
    marca_ = NovaMarcaSeries();
}

int TDmNotaEntradaClassica::NovoItem()
{
    QuNfItens.append();
    QuNfItens.setValue(QStringLiteral("IT_NUMERO"), ++UltimoItem);
    return UltimoItem;
}

int TDmNotaEntradaClassica::registroNota() const
{
    // A new invoice also answers 0, since Incluir puts 0 in NF_REGISTRO.
    if (!QuNfEntrada.isOpen() || QuNfEntrada.isEmpty())
        return 0;
    return int(QuNfEntrada.field(QStringLiteral("NF_REGISTRO")).asInteger());
}

std::vector<ItemNotaClassica> TDmNotaEntradaClassica::itens()
{
    // Settles a row still being edited before the loop below moves the cursor.
    QuNfItens.checkBrowseMode();
    std::vector<ItemNotaClassica> lista;
    const int atual = QuNfItens.recNo();
    for (int linha = 1; linha <= QuNfItens.recordCount(); ++linha) {
        QuNfItens.setRecNo(linha);
        lista.push_back(lerItemClassico(QuNfItens));
    }
    if (atual > 0)
        QuNfItens.setRecNo(atual);
    return lista;
}

bool NaturezaComEmpresaOrigem(const QString& codigo)
{
    // Trimming keeps a leading blank from shifting the positions. A code shorter than three
    // characters simply fails to match, and so does "1.22", whose second and third characters are
    // ".2".
    return codigo.trimmed().mid(1, 2) == QLatin1String("22");
}

int NovaMarcaSeries()
{
    // A generator step is not undone by a rollback, so a mark once drawn is not handed out again.
    return firstValue(QStringLiteral("select gen_id(GEN_SERIE_ENTRADA_PENDENTE, 1) from RDB$DATABASE")).toInt();
}

}  // namespace kv::incoming
