/*
 * Keeps one NF-e in memory while it is filled field by field, with estado_ deciding whether reads
 * and writes reach the NF-e itself or the single open record. A novo call opens an item,
 * instalment or reference, and the matching salvar call appends it to its list; opening another
 * first discards it. salvar hands the whole object to the writer and keeps the XML, key and check
 * digit it returns.
 */
#include "nfe/NfeDataSets.h"

#include "nfe/NfeExceptions.h"
#include "nfe/NfeXmlWriter.h"

namespace kv::nfe {

void NfeDataSets::novaNFe()
{
    nfe_.clear();
    itens_.clear();
    duplicatas_.clear();
    nrefs_.clear();
    aberto_.clear();
    estado_ = Aberto::Nenhum;
    LoteNFe.clear();
}

NfeDataSets::Registro* NfeDataSets::atual()
{
    return estado_ == Aberto::Nenhum ? &nfe_ : &aberto_;
}

const NfeDataSets::Registro* NfeDataSets::atual() const
{
    return estado_ == Aberto::Nenhum ? &nfe_ : &aberto_;
}

void NfeDataSets::setCampo(const QString& nome, const QString& valor)
{
    if (!NfeXmlWriter::conheceCampo(nome))
        throw NfeError(QStringLiteral("Campo %1 não encontrado no dicionário da NF-e").arg(nome));
    // An empty text removes the key, so temCampo then answers false for it.
    if (valor.isEmpty())
        atual()->remove(nome);
    else
        atual()->insert(nome, valor);
}

QString NfeDataSets::campo(const QString& nome) const
{
    return atual()->value(nome);
}

bool NfeDataSets::temCampo(const QString& nome) const
{
    return atual()->contains(nome);
}

void NfeDataSets::novoItem()
{
    aberto_.clear();
    estado_ = Aberto::Item;
}

void NfeDataSets::salvarItem()
{
    if (estado_ == Aberto::Item)
        itens_.append(aberto_);
    aberto_.clear();
    estado_ = Aberto::Nenhum;
}

void NfeDataSets::novaDuplicata()
{
    aberto_.clear();
    estado_ = Aberto::Duplicata;
}

void NfeDataSets::salvarDuplicata()
{
    if (estado_ == Aberto::Duplicata)
        duplicatas_.append(aberto_);
    aberto_.clear();
    estado_ = Aberto::Nenhum;
}

void NfeDataSets::novoGrupo(const QString& grupo)
{
    if (grupo.compare(QLatin1String("NRef"), Qt::CaseInsensitive) != 0)
        throw NfeError(QStringLiteral("Grupo %1 não encontrado no dicionário da NF-e").arg(grupo));
    aberto_.clear();
    estado_ = Aberto::NRef;
}

void NfeDataSets::salvarGrupo()
{
    if (estado_ == Aberto::NRef)
        nrefs_.append(aberto_);
    aberto_.clear();
    estado_ = Aberto::Nenhum;
}

void NfeDataSets::salvar()
{
    const NfeXmlWriter::Resultado r = NfeXmlWriter::escrever(*this);
    // Written straight into nfe_, not through setCampo, which would put them in a record still
    // open.
    nfe_.insert(QStringLiteral("Id_A03"), r.id);
    nfe_.insert(QStringLiteral("cDV_B23"), r.cDV);
    LoteNFe = r.xml;
}

}  // namespace kv::nfe
