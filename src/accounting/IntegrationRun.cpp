#include "accounting/IntegrationRun.h"

#include "accounting/IntegrationSettings.h"
#include "platform/Win1252.h"

#include <QSaveFile>

#include <algorithm>

namespace kv::accounting {

ColunasConta ColunasContaDoTipo(const QString& tipoIntegracao)
{
    if (tipoIntegracao == QLatin1String("C"))
        return {"RE_CTDEB", "RE_CTCRE", "DS_CTDEB", "DS_CTCRE", "PL_CTA", "PL_CTA", "CT_CTCTB"};
    return {"RE_CONTACOMPLETA", "RE_CONTACOMPLETACRED", "DS_CONTACOMPLETA", "DS_CONTACOMPLETACRED",
            "CL_CONTACOMPLETA", "FO_CONTACOMPLETA",     "CT_CONTACOMPLETA"};
}

QDate DataDigitada(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

std::optional<FalhaEscolha> VerificarEscolhas(const QString& dataInicial, const QString& dataFinal,
                                              const QStringList& empresas, const QString& nomeDestino,
                                              int modoSaida)
{
    const bool inicialOk = DataDigitada(dataInicial).isValid();
    const bool finalOk = DataDigitada(dataFinal).isValid();
    if (!inicialOk && !finalOk)
        return FalhaEscolha{QString::fromUtf8("As datas estão incorretas."), "MaEdDataInicial"};
    if (!inicialOk)
        return FalhaEscolha{QString::fromUtf8("A data inicial está incorreta."), "MaEdDataInicial"};
    if (!finalOk)
        return FalhaEscolha{QString::fromUtf8("A data final está incorreta."), "MaEdDataFinal"};
    if (empresas.isEmpty())
        return FalhaEscolha{QString::fromUtf8("Não foi selecionada nenhuma empresa de origem."), "MaEmpresa"};
    if (nomeDestino.trimmed().isEmpty() && modoSaida == OnLine)
        return FalhaEscolha{QString::fromUtf8("Não foi selecionada empresa de destino."), "MaskEdit1"};
    return std::nullopt;
}

QStringList EmpresasDistintas(const QStringList& empresas)
{
    QStringList out;
    for (const QString& e : empresas)
        if (!e.trimmed().isEmpty() && !out.contains(e.trimmed()))
            out << e.trimmed();
    return out;
}

namespace {

// "(ft.CECODEMP = :Empresa0 or ...) and ", the codes bound; nothing without codes.
QString irCondicaoEmpresas(const QStringList& empresas, QVariantMap& parametros)
{
    const QStringList codigos = EmpresasDistintas(empresas);
    if (codigos.isEmpty())
        return {};
    QStringList partes;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("Empresa%1").arg(i);
        partes << " ft.CECODEMP = :" + nome + " ";
        parametros.insert(nome, codigos[i]);
    }
    return "(" + partes.join(QStringLiteral("or")) + ") and ";
}

// The columns the settlement and provision readers take from a title row,
// each from the table the wide row would have given it: the title's own, its
// party's account columns, its bank account's. Anything else a row of the
// period would carry is left to the database; a reader asking for a column
// not here is stopped (see PosicaoExigida).
const QStringList& ColunasSoDoModelo()
{
    static const QStringList colunas = {"TI_DTAVENCIMENTO", "TI_OBSERVACAO1", "TI_OBSERVACAO2",
                                        "TI_OBSERVACAO3",   "TI_OBSERVACAO4", "TI_PORTADOR"};
    return colunas;
}

// The join of a title (ft) to its party (fo) in the register its company
// uses: with the run's registers, each origin company's bound (its own
// register, the common case, a plain equality); without them, or for a
// company they lack, looked up in EMPRESAS by the row (see ParteDoTitulo).
QString irParteDoTitulo(bool pagar, const QStringList& empresas, const RegistrosDasPartes* partes,
                        QVariantMap& parametros)
{
    const QStringList codigos = EmpresasDistintas(empresas);
    const QHash<QString, QString>* registros =
        partes ? (pagar ? &partes->fornecedores : &partes->clientes) : nullptr;
    const bool conhecidas =
        registros && !codigos.isEmpty() &&
        std::all_of(codigos.begin(), codigos.end(), [&](const QString& c) { return registros->contains(c); });
    if (!conhecidas)
        return ParteDoTitulo(pagar, QStringLiteral("ft"), QStringLiteral("fo"));
    QString casos;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString registro = registros->value(codigos[i]);
        if (registro == codigos[i])
            continue;
        const QString de = QStringLiteral("RegistroDe%1").arg(i), para = QStringLiteral("Registro%1").arg(i);
        casos += " when :" + de + " then cast(:" + para + " as varchar(4))";
        parametros.insert(de, codigos[i]);
        parametros.insert(para, registro);
    }
    if (casos.isEmpty())
        return QStringLiteral("(ft.CFCODIGO = fo.CFCODIGO and fo.CECODEMP = ft.CECODEMP)");
    return "(ft.CFCODIGO = fo.CFCODIGO and fo.CECODEMP = case ft.CECODEMP" + casos + " else ft.CECODEMP end)";
}

// `baixados`: a settlements' selection (see SelecaoFonte::soBaixados).
QString ColunasDosTitulos(bool pagar, bool colunasDoModelo, const ColunasConta* contas, bool baixados)
{
    QStringList titulo = {"TI_REGISTRO", "CECODEMP",     "TI_DTAEMISSAO", "TI_DTABAIXA",
                          "TI_AVISO",    "TI_DUPLICATA", "TI_VLRBAIXADO", "TI_VLRTITULO",
                          "TI_BAIXADO",  "TI_VLRJUROS",  "TI_VLRMULTA",   "TI_VLRDESCONTO"};
    // Each column read costs every row of the period, in the engine and in
    // the driver, whether a reader looks at it or not.
    if (colunasDoModelo)
        titulo << ColunasSoDoModelo();
    if (baixados)
        titulo.removeAll(QStringLiteral("TI_BAIXADO"));
    // A settlement's issue date is a history's only (a provision is booked
    // at it).
    if (baixados && !colunasDoModelo)
        titulo.removeAll(QStringLiteral("TI_DTAEMISSAO"));
    // A payable's history names its cheque, never its notice.
    if (pagar)
        titulo.removeAll(QStringLiteral("TI_AVISO"));
    // A payable is paid by cheque; a receivable names its revenue code.
    titulo << (pagar ? "TI_CHEQUE" : "RE_REGISTRO");
    // The client's reduced code is a message's only: read when one needs it.
    QStringList parte =
        pagar ? QStringList{"PL_CTA", "FO_CONTACOMPLETA"} : QStringList{"PL_CTA", "CL_CONTACOMPLETA"};
    QStringList conta = {"CT_CODIGO", "CT_CTCTB", "CT_CONTACOMPLETA", "CT_LIBERACONTABILIDADE", "BC_CODIGO"};
    if (contas) {
        // The other type's full-account columns are nobody's.
        if (contas->banco != QLatin1String("CT_CONTACOMPLETA"))
            conta.removeAll(QStringLiteral("CT_CONTACOMPLETA"));
        const QString completaParte =
            pagar ? QStringLiteral("FO_CONTACOMPLETA") : QStringLiteral("CL_CONTACOMPLETA");
        if ((pagar ? contas->fornecedor : contas->cliente) != completaParte)
            parte.removeAll(completaParte);
    }
    QStringList colunas;
    for (const QString& c : titulo) {
        // A receivable's dates are timestamps the readers take the day of:
        // read as dates, the driver makes no local time of each (a look at
        // the time zone file a value).
        const bool dia = !pagar && c.startsWith(QLatin1String("TI_DTA"));
        colunas << (dia ? "cast(ft." + c + " as date) as " + c : "ft." + c);
    }
    for (const QString& c : parte)
        colunas << "fo." + c;
    for (const QString& c : conta)
        colunas << "ct." + c;
    return "select " + colunas.join(QStringLiteral(", ")) + " ";
}

// Ends a title selection: its statement with the order of `ordem` (title
// columns, the key last), and the statement of its keys: the titles of
// `tabela` (alias ft) that meet `condicao`, the conditions on the title's
// own columns, with the columns of that order.
void irOrdenar(SelecaoFonte& s, const QStringList& l, const QStringList& ordem, const QString& tabela,
               const QString& condicao)
{
    s.ordem = ordem;
    QStringList colunas, chaves = {QStringLiteral("ft.TI_REGISTRO")};
    for (const QString& c : ordem) {
        colunas << "ft." + c;
        if (!chaves.contains(colunas.last()))
            chaves << colunas.last();
    }
    s.sql = l.join('\n') + "\norder by " + colunas.join(QStringLiteral(", "));
    s.chaves = "select " + chaves.join(QStringLiteral(", ")) + " from " + tabela + " ft where " + condicao;
}

}  // namespace

SelecaoFonte SelecaoBaixasPagar(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                bool planilha, bool colunasDoModelo, const ColunasConta* contas,
                                const RegistrosDasPartes* partes)
{
    SelecaoFonte s;
    QStringList l;
    s.soBaixados = true;
    l << ColunasDosTitulos(true, colunasDoModelo, contas, true) << "from fortitulos ft "
      << "  left join Fornecedores fo on " + irParteDoTitulo(true, empresas, partes, s.parametros)
      << "  left join Contas ct "
      << "  on (ft.CT_REGISTRO = ct.CT_REGISTRO) and "
      << "     (ft.cecodemp = ct.cecodemp) "
      << "where TI_BAIXADO = 'S' and ";
    const QString empresasSql = irCondicaoEmpresas(empresas, s.parametros);
    if (!empresasSql.isEmpty())
        l << empresasSql;
    l << "(TI_DTABAIXA between :DataInicial and :DataFinal) "
      << "and coalesce(ct.CT_LIBERACONTABILIDADE, 'N') = 'S' ";
    s.parametros.insert("DataInicial", inicial);
    s.parametros.insert("DataFinal", final_);
    irOrdenar(s, l,
              planilha ? QStringList{"TI_DTABAIXA", "TI_REGISTRO"}
                       : QStringList{"TI_CHEQUE", "TI_DTABAIXA", "TI_REGISTRO"},
              QStringLiteral("fortitulos"),
              "TI_BAIXADO = 'S' and " + empresasSql + "(TI_DTABAIXA between :DataInicial and :DataFinal)");
    return s;
}

SelecaoFonte SelecaoBaixasReceber(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                  bool planilha, bool colunasDoModelo, const ColunasConta* contas,
                                  const RegistrosDasPartes* partes)
{
    SelecaoFonte s;
    QStringList l;
    s.soBaixados = true;
    l << ColunasDosTitulos(false, colunasDoModelo, contas, true) << "from clititulos ft "
      << "  left join Clientes fo on " + irParteDoTitulo(false, empresas, partes, s.parametros)
      << "  left join Contas ct "
      << "  on (ft.CT_REGISTRO = ct.CT_REGISTRO) and "
      << "     (ft.cecodemp = ct.cecodemp) "
      << "where TI_BAIXADO = 'S' and ";
    const QString empresasSql = irCondicaoEmpresas(empresas, s.parametros);
    if (!empresasSql.isEmpty())
        l << empresasSql;
    l << "TI_DTABAIXA between :DataInicial and :DataFinal"
      << "and (coalesce(ct.CT_LIBERACONTABILIDADE, 'N') = 'S') ";
    s.parametros.insert("DataInicial", inicial);
    s.parametros.insert("DataFinal", final_);
    irOrdenar(s, l,
              planilha ? QStringList{"TI_DTABAIXA", "TI_REGISTRO"}
                       : QStringList{"TI_AVISO", "TI_DTABAIXA", "TI_REGISTRO"},
              QStringLiteral("clititulos"),
              "TI_BAIXADO = 'S' and " + empresasSql + "(TI_DTABAIXA between :DataInicial and :DataFinal)");
    return s;
}

SelecaoFonte SelecaoProvisaoPagar(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                  bool planilha, bool colunasDoModelo, const ColunasConta* contas,
                                  const RegistrosDasPartes* partes)
{
    SelecaoFonte s;
    QStringList l;
    l << ColunasDosTitulos(true, colunasDoModelo, contas, false) << "from fortitulos ft "
      << "  left join Fornecedores fo on " + irParteDoTitulo(true, empresas, partes, s.parametros)
      << "  left join Contas ct on (ft.CT_REGISTRO = ct.CT_REGISTRO) and "
      << "  (ft.cecodemp = ct.cecodemp) "
      << "where ";
    const QString empresasSql = irCondicaoEmpresas(empresas, s.parametros);
    if (!empresasSql.isEmpty())
        l << empresasSql;
    l << "(TI_DTAEMISSAO between :DataInicial and :DataFinal) ";
    s.parametros.insert("DataInicial", inicial);
    s.parametros.insert("DataFinal", final_);
    irOrdenar(s, l,
              planilha ? QStringList{"TI_DTABAIXA", "TI_REGISTRO"}
                       : QStringList{"TI_CHEQUE", "TI_DTAEMISSAO", "TI_REGISTRO"},
              QStringLiteral("fortitulos"),
              empresasSql + "(TI_DTAEMISSAO between :DataInicial and :DataFinal)");
    return s;
}

SelecaoFonte SelecaoProvisaoReceber(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                    bool planilha, bool colunasDoModelo, const ColunasConta* contas,
                                    const RegistrosDasPartes* partes)
{
    SelecaoFonte s;
    QStringList l;
    l << ColunasDosTitulos(false, colunasDoModelo, contas, false) + " from clititulos ft "
      << "  left join Clientes fo on " + irParteDoTitulo(false, empresas, partes, s.parametros)
      << "  left join Contas ct "
      << "  on (ft.CT_REGISTRO = ct.CT_REGISTRO) and "
      << "  (ft.cecodemp = ct.cecodemp) "
      << "where ";
    const QString empresasSql = irCondicaoEmpresas(empresas, s.parametros);
    if (!empresasSql.isEmpty())
        l << empresasSql;
    l << "(TI_DTAEMISSAO between :DataInicial and :DataFinal) ";
    s.parametros.insert("DataInicial", inicial);
    s.parametros.insert("DataFinal", final_);
    irOrdenar(s, l,
              planilha ? QStringList{"TI_DTABAIXA", "TI_REGISTRO"}
                       : QStringList{"TI_AVISO", "TI_DTAEMISSAO", "TI_REGISTRO"},
              QStringLiteral("clititulos"),
              empresasSql + "(TI_DTAEMISSAO between :DataInicial and :DataFinal)");
    return s;
}

SelecaoFonte ColunasDoModeloDoTitulo(bool pagar, const QVariant& registro)
{
    QStringList colunas = {QStringLiteral("ft.TI_DTAEMISSAO")};
    for (const QString& c : ColunasSoDoModelo())
        colunas << "ft." + c;
    return {"select " + colunas.join(QStringLiteral(", ")) +
                (pagar ? " from fortitulos ft" : " from clititulos ft") + " where ft.TI_REGISTRO = :Registro",
            {{QStringLiteral("Registro"), registro}}};
}

SelecaoFonte SelecaoCodigoDespesa(int dsRegistro)
{
    return {QStringLiteral("select * from Sp_Vw_Despesas where DS_REGISTRO = :Registro"),
            {{"Registro", dsRegistro}}};
}

SelecaoFonte SelecaoCodigoReceita(int reRegistro)
{
    return {QStringLiteral("select * from Sp_Vw_Receitas where RE_REGISTRO = :Registro"),
            {{"Registro", reRegistro}}};
}

QString LinhaSemMovimento(const QString& dataInicial, const QString& dataFinal)
{
    return QString::fromUtf8("Sem movimento período de ") + dataInicial + " a " + dataFinal + ".";
}

bool GravarArquivoIntegracao(const QString& caminho, const QStringList& registros, QString* erro)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    for (const QString& r : registros)
        f.write(win1252::encode(r) + "\r\n");
    if (!f.commit()) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    return true;
}

}  // namespace kv::accounting
