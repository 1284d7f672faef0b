-- Sales orders and quotes, and loose sales.

CREATE GENERATOR GEN_PEDIDOVENDAS;

-- Sales orders (PV_TIPO 'PV') and quotes ('OR') of a company.
CREATE TABLE PEDIDOVENDAS (
    PV_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    PV_TIPO                        VARCHAR(2),
    PV_NUMERO                      INTEGER,
    SUFIXO                         VARCHAR(4),
    PV_DTAEMISSAO                  DATE,
    PV_DTASAIDA                    DATE,
    PV_HORASAIDA                   VARCHAR(4),
    PV_PEDIDO                      VARCHAR(12),
    CFCODIGO                       INTEGER,
    PV_COMPRADOR                   VARCHAR(30),
    VE_REGISTRO                    INTEGER,
    VE_REGISTRO2                   INTEGER,
    VE_REGISTRO3                   INTEGER,
    VE_REGISTRO4                   INTEGER,
    PV_COMISSAOVENDEDOR            DOUBLE PRECISION,
    PV_COMISSAOVENDEDOR2           DOUBLE PRECISION,
    PV_COMISSAOVENDEDOR3           DOUBLE PRECISION,
    PV_COMISSAOVENDEDOR4           DOUBLE PRECISION,
    OD_REGISTRO                    INTEGER,
    FO_REGISTRO                    INTEGER,
    DESCRICAO_FORMAPAGTO           VARCHAR(20),
    FO_REGISTRO1                   INTEGER,
    PV_VLRENTRADA                  DOUBLE PRECISION,
    PV_PERCENCARGOSFINANC          DOUBLE PRECISION,
    TR_CODIGO                      INTEGER,
    PV_FRETE                       VARCHAR(1),
    PV_TRANSPORTE                  VARCHAR(1),
    PV_DESTACAFRETENANOTA          VARCHAR(1),
    PV_DESTINOPRODUTO              VARCHAR(1),
    CG_REGISTRO                    INTEGER,
    PV_EE_ENDERECO                 VARCHAR(50),
    PV_EE_APELIDO                  VARCHAR(20),
    PV_EE_NUMERO                   VARCHAR(6),
    PV_EE_COMPLEMENTO              VARCHAR(20),
    PV_EE_BAIRRO                   VARCHAR(30),
    PV_EE_CIDADE                   VARCHAR(30),
    PV_EE_ESTADO                   VARCHAR(2),
    PV_EE_CEP                      VARCHAR(8),
    PV_EE_TELEFONE                 VARCHAR(15),
    CF_REGISTRO                    INTEGER,
    PV_EF_ENDERECO                 VARCHAR(50),
    PV_EF_APELIDO                  VARCHAR(20),
    PV_EF_NUMERO                   VARCHAR(6),
    PV_EF_COMPLEMENTO              VARCHAR(20),
    PV_EF_BAIRRO                   VARCHAR(30),
    PV_EF_CIDADE                   VARCHAR(30),
    PV_EF_ESTADO                   VARCHAR(2),
    PV_EF_CEP                      VARCHAR(8),
    PV_EF_TELEFONE                 VARCHAR(15),
    PV_PROXIMIDADE                 VARCHAR(50),
    PV_OBSERVACAO                  VARCHAR(70),
    PV_OBSERVACAO2                 VARCHAR(70),
    PV_OBSERVACAO3                 VARCHAR(70),
    PV_OBSERVACAO4                 VARCHAR(70),
    PV_MSGNANOTA1                  VARCHAR(70),
    PV_MSGNANOTA2                  VARCHAR(70),
    PV_MSGNANOTA3                  VARCHAR(70),
    PV_MSGNANOTA4                  VARCHAR(70),
    PV_VLRFRETE                    DOUBLE PRECISION,
    PV_VLRSEGURO                   DOUBLE PRECISION,
    PV_VLROUTRASDESP               DOUBLE PRECISION,
    PV_PERCDESC1                   DOUBLE PRECISION,
    PV_PERCDESC2                   DOUBLE PRECISION,
    PV_VLRSUBTOTAL                 DOUBLE PRECISION,
    PV_VLRTOTALNF                  DOUBLE PRECISION,
    PV_VLRCONTABIL                 DOUBLE PRECISION,
    PV_VLRBASEIPI                  DOUBLE PRECISION,
    PV_VLRIPI                      DOUBLE PRECISION,
    PV_VLRISENTASIPI               DOUBLE PRECISION,
    PV_VLROUTRASIPI                DOUBLE PRECISION,
    PV_VLRBASEICMS                 DOUBLE PRECISION,
    PV_VLRICMS                     DOUBLE PRECISION,
    PV_VLRISENTASICMS              DOUBLE PRECISION,
    PV_VLROUTRASICMS               DOUBLE PRECISION,
    PV_VLRSUBSICMS                 DOUBLE PRECISION,
    PV_VLRSOPERACAO                DOUBLE PRECISION,
    PV_VLRRETIDO                   DOUBLE PRECISION,
    PV_ALQICMS                     DOUBLE PRECISION,
    PV_VLRBASESUBTRIB              DOUBLE PRECISION,
    PV_VLRDESCITEN                 DOUBLE PRECISION,
    PV_VLRDESCNOTA                 DOUBLE PRECISION,
    PV_ALQDESCONTO                 DOUBLE PRECISION,
    PV_VLRDESCONTO                 DOUBLE PRECISION,
    NO_REGISTRO                    DOUBLE PRECISION,
    VE_APROVADO                    VARCHAR(1),
    PV_DTAAPROVACAO                DATE,
    VE_GERENCIA                    INTEGER,
    NV_REGISTRO                    INTEGER,
    VE_CANCELADO                   VARCHAR(1),
    VE_DTACANCELAMENTO             DATE,
    MC_CODIGO                      INTEGER,
    US_REGISTRO                    INTEGER,
    PV_DTHR_MONTAGEM               TIMESTAMP,
    PV_DTHR_INICIO                 TIMESTAMP,
    PV_DTHR_TERMINO                TIMESTAMP,
    PV_DTHR_DESMONTAGEM            TIMESTAMP,
    PV_QTDE_DIARIAS                INTEGER,
    PV_DATA_VALIDADE               DATE,
    PV_LOCAL_EVENTO                VARCHAR(50),
    PV_LOC_NUMCONTRATO             VARCHAR(10),
    PV_LOC_TECNICOM                VARCHAR(35),
    PV_LOC_TECNICOD                VARCHAR(35),
    PV_CONTATO_ENTREGA             VARCHAR(35),
    PV_FONE_ENTREGA                VARCHAR(15),
    PV_CEL_ENTREGA                 VARCHAR(15),
    PV_CONTATO_RETIRADA            VARCHAR(35),
    PV_FONE_RETIRADA               VARCHAR(15),
    PV_CEL_RETIRADA                VARCHAR(15),
    CONSTRAINT PK_PEDIDOVENDAS PRIMARY KEY (PV_REGISTRO)
);

CREATE INDEX IX_PEDIDOVENDAS_NUMERO ON PEDIDOVENDAS (CECODEMP, PV_TIPO, PV_NUMERO);

-- Items of a sales order: products from 1, services from 10001.
CREATE TABLE PEDIDOVENDASITENS (
    PV_REGISTRO                    INTEGER NOT NULL,
    IT_NUMERO                      INTEGER NOT NULL,
    IT_PRODUTO                     VARCHAR(13),
    PR_REGISTRO                    INTEGER,
    IT_DESCRICAO                   VARCHAR(40),
    IT_COMPL_DESCR                 VARCHAR(60),
    IT_UNIDADE                     VARCHAR(3),
    IT_QUANTIDADE                  DOUBLE PRECISION,
    IT_VLRUNITARIO                 DOUBLE PRECISION,
    IT_ALQDESCONTO                 DOUBLE PRECISION,
    IT_VLRDESCONTO                 DOUBLE PRECISION,
    IT_VLRDESCRATEIO               DOUBLE PRECISION,
    IT_VLRSUBTOTAL                 DOUBLE PRECISION,
    IT_ALQIPI                      DOUBLE PRECISION,
    IT_VLRIPI                      DOUBLE PRECISION,
    IT_VLRBASEIPI                  DOUBLE PRECISION,
    IT_RTIPI                       VARCHAR(3),
    IT_RTICMS                      VARCHAR(3),
    IT_RTICMSTIPO                  VARCHAR(1),
    IT_ALQICMS                     DOUBLE PRECISION,
    IT_VLRICMS                     DOUBLE PRECISION,
    IT_REDUCAOICMS                 DOUBLE PRECISION,
    IT_VLRISENTAS                  DOUBLE PRECISION,
    IT_VLROUTRAS                   DOUBLE PRECISION,
    IT_VLRISENTASIPI               DOUBLE PRECISION,
    IT_VLROUTRASIPI                DOUBLE PRECISION,
    IT_VLRTOTAL                    DOUBLE PRECISION,
    IT_ALQCOMISSAO                 DOUBLE PRECISION,
    ALQCOMISSAO2                   DOUBLE PRECISION,
    ALQCOMISSAO3                   DOUBLE PRECISION,
    ALQCOMISSAO4                   DOUBLE PRECISION,
    IT_VLRCOMISSAO                 DOUBLE PRECISION,
    IT_ESTOQUE                     VARCHAR(1),
    IT_DSC                         VARCHAR(1),
    IT_STATUS                      VARCHAR(1),
    IT_NITEMORDEM                  INTEGER,
    RTC_REGISTRO                   INTEGER,
    IT_DATACONCLUSAO               DATE,
    IT_DIAS_RESERVA                SMALLINT,
    CONSTRAINT PK_PEDIDOVENDASITENS PRIMARY KEY (PV_REGISTRO, IT_NUMERO)
);

CREATE GENERATOR GEN_SAIDA_AVULSA;

-- Sales without invoice.
CREATE TABLE SAIDA_AVULSA (
    SA_REGISTRO                    INTEGER NOT NULL,
    SA_DOCUMENTO                   VARCHAR(6),
    CECODEMP                       VARCHAR(4),
    SA_DATA_EMISSAO                TIMESTAMP,
    OD_REGISTRO                    INTEGER,
    CFCODIGO                       INTEGER,
    VE_REGISTRO                    INTEGER,
    VE_REGISTRO2                   INTEGER,
    FO_REGISTRO                    INTEGER,
    PV_REGISTRO                    INTEGER,
    SA_VALOR                       DOUBLE PRECISION,
    US_REGISTRO                    INTEGER,
    CONSTRAINT PK_SAIDA_AVULSA PRIMARY KEY (SA_REGISTRO)
);

-- Items of a sale without invoice.
CREATE TABLE SAIDA_AVULSA_ITENS (
    SA_REGISTRO                    INTEGER NOT NULL,
    IT_REGISTRO                    INTEGER NOT NULL,
    PR_REGISTRO                    INTEGER,
    IT_PRODUTO                     VARCHAR(13),
    IT_DESCRICAO                   VARCHAR(40),
    IT_UNIDADE                     VARCHAR(3),
    IT_QUANTIDADE                  DOUBLE PRECISION,
    IT_VLRUNITARIO                 DOUBLE PRECISION,
    IT_VLRTOTAL                    DOUBLE PRECISION,
    CONSTRAINT PK_SAIDA_AVULSA_ITENS PRIMARY KEY (SA_REGISTRO, IT_REGISTRO)
);

-- Orders with their client, for the order searches.
CREATE VIEW VW_PESQPEDIDO AS
SELECT P.*, C.CL_REDUZIDO, C.CL_RAZAO, C.CL_FANTASIA
  FROM PEDIDOVENDAS P
  LEFT JOIN CLIENTES C ON C.CFCODIGO = P.CFCODIGO;

-- Sales without invoice with their client.
CREATE VIEW VW_SAIDA_AVULSA AS
SELECT S.*, C.CL_REDUZIDO, C.CL_RAZAO
  FROM SAIDA_AVULSA S
  LEFT JOIN CLIENTES C ON C.CFCODIGO = S.CFCODIGO;

SET TERM ^ ;

CREATE TRIGGER TBI_PEDIDOVENDAS FOR PEDIDOVENDAS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PV_REGISTRO IS NULL OR NEW.PV_REGISTRO = 0) THEN
        NEW.PV_REGISTRO = GEN_ID(GEN_PEDIDOVENDAS, 1);
END^

CREATE TRIGGER TBI_SAIDA_AVULSA FOR SAIDA_AVULSA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.SA_REGISTRO IS NULL OR NEW.SA_REGISTRO = 0) THEN
        NEW.SA_REGISTRO = GEN_ID(GEN_SAIDA_AVULSA, 1);
END^

SET TERM ; ^
