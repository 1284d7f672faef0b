#include "invoicing/VolumesPesos.h"

#include "common/FirstValue.h"
#include "invoicing/TdmNotaSaida.h"
#include "tax/TaxArithmetic.h"

#include "db/DataSet.h"

#include <cmath>

namespace kv::invoicing {

double PesoDoProduto(int produto)
{
    const QVariant peso = firstValue(QStringLiteral("select PR_PESO from PRODUTOS where PR_REGISTRO = :p"),
                                     {{QStringLiteral("p"), produto}});
    bool ok = false;
    const double v = peso.toString().toDouble(&ok);
    return ok ? v : 0.0;
}

void AtualizarPesoItem(TdmNotaSaida& dm, double pesoItem)
{
    const db::DataSet& it = dm.cdsNfItens;
    const int nota = int(it.field(QStringLiteral("NF_REGISTRO")).asInteger());
    const int numero = int(it.field(QStringLiteral("IT_NUMERO")).asInteger());
    PesoItem* linha = nullptr;
    for (PesoItem& p : dm.cdsPeso)
        if (p.NumNota == nota && p.CodItemNota == numero)
            linha = &p;
    if (!linha) {
        dm.cdsPeso.push_back(PesoItem{});
        linha = &dm.cdsPeso.back();
    }
    linha->NumNota = nota;
    linha->CodItemNota = numero;
    linha->CodProduto = it.field(QStringLiteral("IT_PRODUTO")).asString();

    // The product by the item's key: its code is unique only within a company.
    db::DataSet produto;
    produto.setSql(QStringLiteral(
        "select PR_PESO, PR_QTDEMBALAGEM, PR_PESOEMBALAGEM, GR_REGISTRO from PRODUTOS where PR_REGISTRO = :p"));
    produto.setParam(QStringLiteral("p"), it.field(QStringLiteral("PR_REGISTRO")).asInteger());
    produto.open();
    if (!produto.isEmpty())
        linha->CodGrupo = int(produto.field(QStringLiteral("GR_REGISTRO")).asInteger());

    if (pesoItem != 0) {
        if (produto.isEmpty())
            return;
        const double quantidade = it.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
        const double porEmbalagem = produto.field(QStringLiteral("PR_QTDEMBALAGEM")).asDouble();
        const double pesoEmbalagem = produto.field(QStringLiteral("PR_PESOEMBALAGEM")).asDouble();
        const double liquido = tax::CalcularPeso(produto.field(QStringLiteral("PR_PESO")).asDouble(), quantidade);
        // A package of less than one unit counts as no packaging at all.
        const qint64 inteiroEmbalagem = qint64(std::trunc(porEmbalagem));
        double volumes = quantidade;
        if (inteiroEmbalagem > 0) {
            volumes = quantidade / porEmbalagem;
            if (qint64(std::trunc(quantidade)) % inteiroEmbalagem != 0)
                volumes += 1;
        }
        linha->QtdVolume = std::trunc(volumes);
        linha->PesoBruto = tax::CalcularPesoEmbalagem(pesoEmbalagem, linha->QtdVolume) + liquido;
        linha->PesoLiquido = liquido;
        linha->QtdPorEmb = int(inteiroEmbalagem);
        linha->PesoPorEmb = pesoEmbalagem;
        linha->QtdItens = int(std::trunc(quantidade));
    } else {
        linha->QtdVolume = 0;
        linha->PesoBruto = 0;
        linha->PesoLiquido = 0;
        linha->QtdPorEmb = 0;
    }
}

void CalcularVolumesPesos(TdmNotaSaida& dm)
{
    dm.cdsPeso.clear();
    db::DataSet& it = dm.cdsNfItens;
    if (dm.tipoNota() == QLatin1String("I") || !it.isOpen() || it.isEmpty())
        return;
    const int atual = it.recNo();
    for (it.first(); !it.eof(); it.next())
        AtualizarPesoItem(dm, it.field(QStringLiteral("IT_PESO")).asDouble());
    it.setRecNo(atual);
    double volumes = 0, liquido = 0, bruto = 0;
    for (const PesoItem& p : dm.cdsPeso) {
        volumes += p.QtdVolume;
        liquido += p.PesoLiquido;
        bruto += p.PesoBruto;
    }
    db::DataSet& h = dm.QuNfSaida;
    if (h.isEditing()) {
        h.setValue(QStringLiteral("NF_QUANTIDADE1"), volumes);
        h.setValue(QStringLiteral("NF_PESOLIQ1"), liquido);
        h.setValue(QStringLiteral("NF_PESOBRUTO1"), bruto);
    }
}

QStringList EspeciesVolumes()
{
    db::DataSet q;
    q.setSql(QStringLiteral("select NF_ESPESIE1 as ESPECIE from NOTASAIDA union "
                            "select NF_ESPESIE2 from NOTASAIDA union "
                            "select NF_ESPESIE1 from NOTAENTRADA union "
                            "select NF_ESPESIE2 from NOTAENTRADA"));
    q.open();
    QStringList especies;
    for (q.first(); !q.eof(); q.next()) {
        const QString e = q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
        if (!e.isEmpty() && !especies.contains(e))
            especies << e;
    }
    especies.sort();
    return especies;
}

}  // namespace kv::invoicing
