/*
 * Runs the life of a title for both receivables and payables: prepare it, collect its lines, write
 * everything in one transaction, and settle it or create its bank movement. MontarTitulo copies
 * the public fields into a map, IncluirItem buffers one line per call, and Gravar writes them, in
 * that order. Subclasses supply the table names, extra columns and settlement procedure through
 * virtual methods. The public fields are shared by all these steps, so values set for one title
 * remain for the next unless something resets them. The public operations that write catch
 * exceptions, return false and leave the message in Erro.
 */
#include "finance/receivables/TitleCreationBase.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/TitleStatements.h"
#include "users/LoggedUser.h"

#include <exception>

namespace kv::finance::receivables {

namespace {
// Dates up to and including this one count as no settlement date; 1 January 1901 is the first that
// is accepted.
const QDate kUltimaDataAntiga(1900, 12, 31);
}

TitleCreationBase::~TitleCreationBase() = default;

bool TitleCreationBase::dataDeBaixaValida(const QDate& data)
{
    return data.isValid() && data > kUltimaDataAntiga;
}

// A blank company falls back to the configured one.
QString TitleCreationBase::empresaDoTitulo() const
{
    return Empresa.trimmed().isEmpty() ? configuracaoEmpresa().CECODEMP : Empresa;
}

QVariant TitleCreationBase::data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Stricter than data(): a valid but too early date also becomes null, so the row does not look
// settled.
QVariant TitleCreationBase::dataDeBaixa(const QDate& d)
{
    return dataDeBaixaValida(d) ? QVariant(d) : QVariant();
}

// Only a null string becomes a database null; an empty one that is not null is stored as empty
// text.
QVariant TitleCreationBase::texto(const QString& t)
{
    return t.isNull() ? QVariant() : QVariant(t);
}

void TitleCreationBase::posicionar(db::DataSet&) const {}

// Copies the fields as they are now. A later change to a field does not reach the map, apart from
// what Gravar itself replaces.
void TitleCreationBase::preencherComuns(QVariantMap& t) const
{
    t.insert(QStringLiteral("CECODEMP"), empresaDoTitulo());
    t.insert(QStringLiteral("DE_REGISTRO"), CentroCusto);
    t.insert(QStringLiteral("CT_REGISTRO"), Conta);
    t.insert(QStringLiteral("TP_REGISTRO"), Tipo);
    t.insert(QStringLiteral("TI_DTAEMISSAO"), data(DataEmissao));
    t.insert(QStringLiteral("TI_DTAVENCIMENTO"), data(DataVencimento));
    t.insert(QStringLiteral("TI_DTABAIXA"), dataDeBaixa(DataBaixa));
    t.insert(QStringLiteral("TI_DUPLICATA"), texto(Duplicata));
    t.insert(QStringLiteral("TI_PARCELA"), Parcela);
    t.insert(QStringLiteral("TI_PARCELATOTAL"), TotalParcelas);
    t.insert(QStringLiteral("TI_OBSERVACAO1"), texto(Observacao1));
    t.insert(QStringLiteral("TI_OBSERVACAO2"), texto(Observacao2));
    t.insert(QStringLiteral("TI_OBSERVACAO3"), texto(Observacao3));
    t.insert(QStringLiteral("TI_OBSERVACAO4"), texto(Observacao4));
    t.insert(QStringLiteral("TI_PORTADOR"), texto(Portador));
    t.insert(QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(ValorTitulo));
    t.insert(QStringLiteral("TI_VLRTOTAL"), QVariant::fromValue(ValorTotal));
    t.insert(QStringLiteral("TI_VLRORIGINAL"), QVariant::fromValue(ValorOriginal));
    t.insert(QStringLiteral("TI_VLRBAIXADO"), QVariant::fromValue(ValorBaixado));
    t.insert(QStringLiteral("TI_PENDENTE"), texto(Pendente));
    t.insert(QStringLiteral("TI_BAIXADO"), texto(Baixado));
    t.insert(QStringLiteral("NF_REGISTRO"), NotaFiscal);
    t.insert(QStringLiteral("FLG_ANTECIPACAO"), texto(Antecipacao));
    t.insert(QStringLiteral("FLG_UTILIZACAO"), texto(Utilizacao));
    t.insert(QStringLiteral("TI_REGISTROPAI"), TituloPai);
    t.insert(QStringLiteral("TI_REGISTROPAISALDO"), TituloPaiSaldo);
    if (GeradoAutomaticamente)
        t.insert(QStringLiteral("TI_GERADOAUTO"), QStringLiteral("S"));
    // The logged user is recorded as the settling user only when Utilizacao is 'S'; otherwise the
    // column is left out.
    if (Utilizacao == QLatin1String("S"))
        t.insert(QStringLiteral("US_REGISTRO_BAIXA"), users::loggedUser().id());
}

// Does nothing while a title is already prepared, so repeated calls neither drop the collected
// lines nor pick up changed fields. Gravar or FecharConsultas ends that state.
void TitleCreationBase::MontarTitulo()
{
    if (preparado_)
        return;
    QtdItens = 0;
    Titulo = 0;
    itens_.clear();
    inserindo_ = true;
    // A key given by the caller does not by itself mean an update: if no row has that key and
    // instalment, the title is inserted under the given key. Without a key it is always an insert.
    if (Registro != 0)
        inserindo_ = !primeiroValor(QStringLiteral("select 1 from %1 where TI_REGISTRO = :R and TI_PARCELA = :P")
                                        .arg(tabela()),
                                    {{QStringLiteral("R"), Registro}, {QStringLiteral("P"), Parcela}})
                           .isValid();
    titulo_.clear();
    preencherTitulo(titulo_);
    preparado_ = true;
}

// Only buffers the line; nothing reaches the database before Gravar. It must follow MontarTitulo,
// which empties the buffer.
void TitleCreationBase::IncluirItem()
{
    ++QtdItens;
    // Item is not advanced here: 0 becomes 1 and stays 1, so the caller must set the number of
    // each further line.
    if (Item == 0)
        Item = 1;
    QVariantMap linha;
    linha.insert(QStringLiteral("IT_REGISTRO"), Item);
    linha.insert(QStringLiteral("FX_REGISTRO"), ItemFixo);
    linha.insert(QStringLiteral("PD_REGISTRO"), ItemPendente);
    linha.insert(QStringLiteral("IT_DESCRICAO"), texto(ItemDescricao));
    linha.insert(QStringLiteral("IT_VLRORIGINAL"), QVariant::fromValue(ItemValorOriginal));
    linha.insert(QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(ValorTotal));
    preencherItem(linha);
    itens_ << linha;
    // The line fields are reset so that the next line starts blank; the subclass then clears its
    // own.
    ItemFixo = 0;
    ItemPendente = 0;
    ItemDescricao.clear();
    ItemValorOriginal = Decimal();
    ItemValorTotal = Decimal();
    limparItem();
}

int TitleCreationBase::novaChave()
{
    db::StoredProcedure sp(procedimentoChave());
    sp.execute();
    return int(sp.output(QStringLiteral("REGISTRO")).asInteger());
}

// Allows one attempt per preparation. The prepared state is dropped before writing and the lines
// are emptied on success and failure alike, so a retry has to start again from MontarTitulo.
bool TitleCreationBase::Gravar()
{
    Erro.clear();
    if (!preparado_) {
        Erro = QString::fromUtf8("Nenhum título preparado para gravar.");
        return false;
    }
    const bool inserindo = inserindo_;
    preparado_ = false;
    // Declared outside the transaction so that the handler can tell a failed settlement from a
    // failed write and word the message accordingly.
    bool naBaixa = false;
    try {
        naTransacao([&] {
            const int chave = Registro != 0 ? Registro : novaChave();
            Titulo = chave;
            titulo_.insert(QStringLiteral("TI_REGISTRO"), chave);
            // The company is worked out again, so the row has the same one that the settlement
            // will be given.
            titulo_.insert(QStringLiteral("CECODEMP"), empresaDoTitulo());
            ajustarAntesDeGravar(titulo_);
            // The stored total always equals the title value, whatever ValorTotal held when the
            // title was prepared.
            titulo_.insert(QStringLiteral("TI_VLRTOTAL"), titulo_.value(QStringLiteral("TI_VLRTITULO")));
            // A title born settled is written open and settled by the
            // procedure, which records its movement and refuses a title
            // already settled.
            const bool marcado = inserindo && dataDeBaixaValida(DataBaixa);
            if (marcado) {
                CodigoTipoBaixa = QStringLiteral("1");
                // Read from the map and not from Tipo, because ajustarAntesDeGravar may just have
                // replaced the type.
                TipoBaixa = titulo_.value(QStringLiteral("TP_REGISTRO")).toInt();
                Duplicata = titulo_.value(QStringLiteral("TI_DUPLICATA")).toString();
                titulo_.insert(QStringLiteral("TI_BAIXADO"), QStringLiteral("N"));
                titulo_.insert(QStringLiteral("TI_DTABAIXA"), QVariant());
                titulo_.insert(QStringLiteral("TI_VLRBAIXADO"), QVariant::fromValue(Decimal()));
            }
            if (inserindo)
                inserirLinha(tabela(), titulo_);
            else
                atualizarLinha(tabela(), titulo_, {QStringLiteral("TI_REGISTRO")});
            for (QVariantMap& linha : itens_) {
                // The key is known only now, so each buffered line receives it here;
                // depoisDosItens reads it from there too.
                linha.insert(QStringLiteral("TI_REGISTRO"), chave);
                inserirLinha(tabelaItens(), linha);
            }
            depoisDosItens();
            if (marcado) {
                naBaixa = true;
                // Works from the public fields, not from the map, so ValorTitulo, DataVencimento
                // and Conta must not change between MontarTitulo and Gravar. If it fails, the
                // title and its lines are rolled back as well.
                baixarNaTransacao();
            }
        });
    } catch (const std::exception& e) {
        Erro = naBaixa ? QString::fromUtf8("Problemas na Baixa. Baixa não Efetuada\n") + textoDoErro(e)
                       : textoDoErro(e);
        itens_.clear();
        return false;
    }
    itens_.clear();
    return true;
}

// Settles whatever title the public fields describe; Gravar or ProcessarBaixa normally fills them,
// and a direct caller must do so itself.
bool TitleCreationBase::Baixar()
{
    Erro.clear();
    try {
        naTransacao([this] { baixarNaTransacao(); });
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8("Problemas na Baixa. Baixa não Efetuada\n") + textoDoErro(e);
        return false;
    }
    return true;
}

void TitleCreationBase::baixarNaTransacao()
{
    manterMovimento();
    chamarBaixa();
}

// Sends the value 1 through the filter as a probe: zero back means the movement stays pending and
// has no effective date. Otherwise the due date is used and also kept in DataEfetiva, which is
// left unchanged in the pending case.
QVariant TitleCreationBase::dataEfetivaPendente()
{
    // The pending filter lets the value through unless the type or the
    // account keeps this kind of movement pending.
    const Decimal passa = FiltrarValorPendente(QString::number(Tipo), QString::number(Conta), empresaDoTitulo(),
                                               origemPendente(), Decimal(1));
    if (passa.isZero())
        return QVariant();
    DataEfetiva = DataVencimento;
    return data(DataVencimento);
}

// Called with tipo 1 and movement 0 to create a movement, and with tipo 3 and the current number
// to refresh one. Account, type, value and settlement date come from the public fields, and the
// key the procedure reports is returned.
int TitleCreationBase::manterMovimentoBancario(int tipo, int movimento, const QVariant& dataEfetiva)
{
    db::StoredProcedure sp(QStringLiteral("SP_BANCOMOV_MANUTENCAO"));
    sp.setParam(QStringLiteral("TIPO"), tipo);
    sp.setParam(QStringLiteral("MB_REGISTRO"), movimento);
    sp.setParam(QStringLiteral("CT_REGISTRO"), Conta);
    sp.setParam(QStringLiteral("RE_REGISTRO"), 0);
    sp.setParam(QStringLiteral("DS_REGISTRO"), 0);
    sp.setParam(QStringLiteral("MB_TIPO"), tipoMovimento());
    sp.setParam(QStringLiteral("MB_HISTORICO"), QStringLiteral(" "));
    sp.setParam(QStringLiteral("MB_DOCUMENTO"), QString());
    sp.setParam(QStringLiteral("MB_DATAEFETIVA"), dataEfetiva);
    sp.setParam(QStringLiteral("MB_DATALACTO"), data(DataBaixa));
    sp.setParam(QStringLiteral("MB_VALORBAIXA"), ValorTitulo);
    sp.setParam(QStringLiteral("MB_EFETIVADO"), QStringLiteral("S"));
    sp.setParam(QStringLiteral("TP_REGISTRO"), Tipo);
    sp.setParam(QStringLiteral("MB_ORIGEM"), QStringLiteral("B"));
    sp.execute();
    return int(sp.output(QStringLiteral("RET_REGISTRO")).asInteger());
}

void TitleCreationBase::manterMovimento()
{
    // Refreshes the title's movement, when it has one, before the
    // settlement rewrites it.
    manterMovimentoBancario(3, MovimentoBancario, dataEfetivaPendente());
    manterMovimentoBancario(3, MovimentoBancario, data(DataVencimento));
}

// An open title is settled if the caller supplied a usable DataBaixa and is otherwise left alone,
// which still counts as success. A settled title only gets its bank movement created, when
// GeraMovimento asks for it and none exists.
bool TitleCreationBase::ProcessarBaixa(db::DataSet& titulo)
{
    Erro.clear();
    try {
        posicionar(titulo);
        const bool baixado = titulo.value(QStringLiteral("TI_BAIXADO")).toString() == QLatin1String("S");
        if (!baixado) {
            if (dataDeBaixaValida(DataBaixa)) {
                // Loads what the settlement reads from the public fields, replacing anything left
                // from an earlier title. The subclass adds its own field last, before Baixar runs.
                Titulo = titulo.value(QStringLiteral("TI_REGISTRO")).toInt();
                DataVencimento = titulo.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
                ValorTitulo = titulo.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
                Conta = titulo.value(QStringLiteral("CT_REGISTRO")).toInt();
                CodigoTipoBaixa = QStringLiteral("1");
                TipoBaixa = titulo.value(QStringLiteral("TP_REGISTRO")).toInt();
                Tipo = TipoBaixa;
                ValorBaixado = ValorTitulo;
                DataBaixa = titulo.field(QStringLiteral("TI_DTABAIXA")).asDate();
                Baixado = titulo.value(QStringLiteral("TI_BAIXADO")).toString();
                Duplicata = titulo.value(QStringLiteral("TI_DUPLICATA")).toString();
                tomarDaLinha(titulo);
                // Baixar has already set Erro with its own heading, so the result is passed on
                // without touching the message.
                if (!Baixar())
                    return false;
            }
            return true;
        }
        if (GeraMovimento) {
            const QVariant movimento = titulo.value(QStringLiteral("MB_REGISTRO"));
            // A stored number is not enough: if its BANCOMOV row is gone, the movement counts as
            // missing and is created again.
            const bool existe =
                !movimento.isNull() &&
                primeiroValor(QStringLiteral("select 1 from BANCOMOV b where b.MB_REGISTRO = :M"),
                              {{QStringLiteral("M"), movimento.toInt()}})
                    .isValid();
            if (!existe)
                return GerarMovimentoBancario();
        }
    } catch (const std::exception& e) {
        Erro = textoDoErro(e);
        return false;
    }
    return true;
}

bool TitleCreationBase::GerarMovimentoBancario()
{
    Erro.clear();
    try {
        naTransacao([this] { gerarMovimentoNaTransacao(); });
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8("Problemas no movimento. Movimento não gerado.\n") + textoDoErro(e);
        return false;
    }
    return true;
}

// Creates the movement and links it to its title in one transaction, so a failed link leaves no
// stray movement. The row updated is the one named by TituloMovimento, not Titulo.
void TitleCreationBase::gerarMovimentoNaTransacao()
{
    MovimentoBancario = manterMovimentoBancario(1, 0, dataEfetivaPendente());
    executarTitulos(QStringLiteral("update %1 set MB_REGISTRO = :M where TI_REGISTRO = :T").arg(tabela()),
                    {{QStringLiteral("M"), MovimentoBancario}, {QStringLiteral("T"), TituloMovimento}});
}

// Drops a prepared title without writing it; Gravar then refuses until MontarTitulo is called
// again.
void TitleCreationBase::FecharConsultas()
{
    preparado_ = false;
    itens_.clear();
}

void TitleCreationBase::Liberar()
{
    FecharConsultas();
}

}  // namespace kv::finance::receivables
