#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace kv::nfe {

// The NF-e data sets: the fields of one NF-e addressed by the names that join
// the layout's tag and its field identifier ("cUF_B02", "vBC_N15"), every
// value a text, with the records of the repeated groups (items,
// instalments, referenced documents). Saving the NF-e writes its XML (the
// layout version of "versao_A02" decides nothing: the writer's layout is
// the one the authorities take) into `LoteNFe`, with the access key in
// "Id_A03" when that field was empty.
class NfeDataSets {
public:
    using Registro = QMap<QString, QString>;

    // Clears every record and the lot text.
    void novaNFe();
    // Sets a field of the record being filled (the open item, instalment or
    // group record, else the NF-e); an empty text leaves it empty. A name the
    // layout table does not know raises NfeError.
    void setCampo(const QString& nome, const QString& valor);
    // The field of the record being filled.
    QString campo(const QString& nome) const;
    bool temCampo(const QString& nome) const;

    void novoItem();
    void salvarItem();
    void novaDuplicata();
    void salvarDuplicata();
    // A record of a named group; only "NRef" is known.
    void novoGrupo(const QString& grupo);
    void salvarGrupo();

    // Builds the NF-e XML into LoteNFe (NfeXmlWriter).
    void salvar();

    const Registro& nfe() const { return nfe_; }
    const QList<Registro>& itens() const { return itens_; }
    const QList<Registro>& duplicatas() const { return duplicatas_; }
    const QList<Registro>& nrefs() const { return nrefs_; }

    QString LoteNFe;
    bool ValidaRegrasNegocio = false;
    QString DiretorioLogErro;

private:
    enum class Aberto { Nenhum, Item, Duplicata, NRef };
    Registro* atual();
    const Registro* atual() const;

    Registro nfe_;
    QList<Registro> itens_, duplicatas_, nrefs_;
    Registro aberto_;
    Aberto estado_ = Aberto::Nenhum;
};

}  // namespace kv::nfe
