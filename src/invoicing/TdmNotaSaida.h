#pragma once

#include "db/DataSet.h"
#include "invoicing/DadosImportacao.h"
#include "invoicing/NotaSaidaFormState.h"
#include "invoicing/ResumoTributacao.h"
#include "invoicing/TIDNFe.h"
#include "invoicing/ValoresAnterioresItem.h"
#include "platform/Decimal.h"
#include "ui/TKvQuery.h"

#include <QObject>
#include <QString>

#include <vector>

namespace kv::db {
class UnitOfWork;
}

namespace kv::invoicing {

class LeiturasItemNota;

// The month's figures of the open invoice's client (PegarAcumuladoMes).
struct AcumuladoMes {
    Decimal VLR_BASEACUM;
    Decimal VLR_PIS_ACUM;
    Decimal VLR_COFINS_ACUM;
};

// One goods item's volumes and weights (a row of cdsPeso).
struct PesoItem {
    int NumNota = 0;
    int CodItemNota = 0;
    int CodGrupo = 0;
    QString CodProduto;
    double QtdVolume = 0;
    double PesoBruto = 0;
    double PesoLiquido = 0;
    int QtdPorEmb = 0;
    double PesoPorEmb = 0;
    int QtdItens = 0;
};

// The data module of the outgoing invoice: the header record of the open
// invoice, its three item sets (goods, services, others) with the rules that
// number the items, give them defaults and keep the header totals and the
// ICMS summary per CFOP current, the temporary summary itself, the working
// state those rules share with the invoice and item forms, and the access-key
// parser.
//
// The header and the item sets keep their changes cached: the save writes
// them, with the summary, inside its one unit of work (AplicarNota).
class TdmNotaSaida : public QObject {
    Q_OBJECT
public:
    explicit TdmNotaSaida(QObject* parent = nullptr);
    ~TdmNotaSaida() override;

    // The program's one data module, created by its first user.
    static TdmNotaSaida& instancia();
    // Frees it (the program is ending, or a test starts afresh).
    static void liberar();

    // The invoice form's state these rules read.
    NotaSaidaFormState formulario;

    // The open invoice's header (NOTASAIDA of the company and key); its
    // writes go into the audit log under the invoice's number.
    ui::TKvQuery QuNfSaida;
    // Goods ('P'), service ('S') and other ('R') items of the open invoice,
    // read through the second connection.
    db::DataSet cdsNfItens;
    db::DataSet cdsNfItensServ;
    db::DataSet cdsNfItensRemessa;
    // The items of one sales order with their products (:PV_REGISTRO).
    db::DataSet cdsPDTodosItens;
    // The temporary summary per CFOP of the open invoice.
    ResumoTributacao cdsTributacaoTemp;
    // The loaded summary's ICMS total, each row rounded to cents first.
    Decimal TotalIcmsResumo;
    // Volumes and weights of the goods items (rebuilt by CalcularVolumesPesos).
    std::vector<PesoItem> cdsPeso;

    TIDNFe IDNFe;

    // The import processes' data sets (the process forms and their portfolio).
    DadosImportacao importacao;

    // Working state shared with the invoice and item forms.
    ValoresAnterioresItem valoresAnteriores;
    bool Excluindo = false;
    QString CfopItem;
    int TipoTributacaoItem = 0;
    int ProximoItemProduto = 0;
    int ProximoItemServico = 0;
    int ProximoItemRemessa = 0;
    int ItemReposicionar = 0;

    // Where the item rules keep their reference answers across invoices
    // (see LeiturasItemNota); none by default: every item reads them.
    LeiturasItemNota* leiturasItens = nullptr;

    // Clears the working state (new, loaded or deleted invoice).
    void LimparEstado();
    // The item form cancelled a new item of kind 'P', 'S' or 'R': its number
    // is given back.
    void DevolverNumeroItem(QChar tipo);

    // Opens invoice `registro` of the selected company with its items and
    // summary; 0 opens an empty header and empty item sets.
    void LocalizarRegistro(int registro);
    // Appends a new header: its key from SP_GENERATOR_NOTASAIDA, the company,
    // the adding flags of a new invoice.
    void NovaNota();
    // Writes the header, the three item sets and the summary in the caller's
    // unit of work; their caches are marked stored once the unit commits.
    void AplicarNota(db::UnitOfWork& work);

    // Whether the header's number is taken in its company and series; when
    // it is not, it is reserved for this invoice. Runs in a transaction of its
    // own on the second connection, committed whatever the answer, before
    // the save's unit of work opens.
    bool NumeroJaUtilizado();

    // The summary rules.
    void calcula_tributacao(int noRegistro);
    void atualiza_tributacao(int noRegistro, const QString& codigo);
    void atualiza_tributacao2(int noRegistroPadrao);
    void CarregarTributacao(int notaFiscal);
    void GravarTributacao(db::UnitOfWork& work);

    // The month's sums of the same client's other invoices; zeros when the
    // query fails.
    AcumuladoMes PegarAcumuladoMes();

    // RTC_TIPO of the ICMS situation whose code is `codigo` (0 when none).
    int TipoTributacao(const QString& codigo);

    // Opens `consulta` on the stored row of item `item` of this invoice (its
    // audit key NF_REGISTRO and IT_NUMERO), for the log viewer; no row when
    // the item is not stored.
    void AbrirItemGravado(ui::TKvQuery& consulta, int item) const;

    // The header's key, kind and series.
    int registroNota() const;
    QString tipoNota() const;

    // The header in Insert or Edit, as the rules that write it need.
    void editarCabecalho();

private:
    // The counter of an item kind ('P', 'S', 'R').
    int& contadorItens(QChar tipo);
    void prepararItens(db::DataSet& itens, QChar tipo);
    void numerarItem(db::DataSet& itens, QChar tipo);
    void cargaTributariaAproximada(db::DataSet& itens);
    void aposGravarServico(db::DataSet& itens);
    void antesExcluirServico(db::DataSet& itens);
    void somarOutrasOperacoes();
    void acumularItem(LinhaTributacao& linha, const db::DataSet& item);
};

}  // namespace kv::invoicing
