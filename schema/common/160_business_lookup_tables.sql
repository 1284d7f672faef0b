-- Purchasing and cost tables read by the shared business lookups: the
-- requisitions and their approved items, the quotations, the purchase-order
-- items and the products' average-cost history. Only the columns the
-- lookups read; the purchasing and stock modules add the rest.

CREATE TABLE REQUISICAO (
    RQ_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CONSTRAINT PK_REQUISICAO PRIMARY KEY (RQ_REGISTRO)
);

CREATE TABLE REQUISICAO_ITENS (
    RQ_REGISTRO                    INTEGER NOT NULL,
    IT_ITEM                        INTEGER NOT NULL,
    PR_REGISTRO                    INTEGER,
    IT_QTDREQUISITADA              DOUBLE PRECISION,
    IT_QTDAPROVADA                 DOUBLE PRECISION,
    IT_QTDBAIXADA                  DOUBLE PRECISION,
    IT_QTDATENDIMENTO              DOUBLE PRECISION,
    CONSTRAINT PK_REQUISICAO_ITENS PRIMARY KEY (RQ_REGISTRO, IT_ITEM)
);

CREATE TABLE ITENSAPROVADOS_REQ (
    IA_REGISTRO                    INTEGER NOT NULL,
    RQ_REGISTRO                    INTEGER,
    IT_ITEM                        INTEGER,
    PR_REGISTRO                    INTEGER,
    IA_STATUS                      INTEGER,
    IA_QUANTIDADE                  DOUBLE PRECISION,
    CONSTRAINT PK_ITENSAPROVADOS_REQ PRIMARY KEY (IA_REGISTRO)
);

CREATE INDEX IX_ITENSAPROVADOS_REQ_RQ ON ITENSAPROVADOS_REQ (RQ_REGISTRO, IT_ITEM);

CREATE TABLE COTACAO (
    CO_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CO_NUMERO                      INTEGER,
    CONSTRAINT PK_COTACAO PRIMARY KEY (CO_REGISTRO)
);

CREATE TABLE ITENSCOTACAO (
    IC_REGISTRO                    INTEGER NOT NULL,
    CO_REGISTRO                    INTEGER,
    RQ_REGISTRO                    INTEGER,
    CONSTRAINT PK_ITENSCOTACAO PRIMARY KEY (IC_REGISTRO)
);

CREATE TABLE ORDCITENS (
    OC_REGISTRO                    INTEGER NOT NULL,
    IT_CODIGO                      INTEGER NOT NULL,
    PR_REGISTRO                    INTEGER,
    DE_REGISTRO                    INTEGER,
    CONSTRAINT PK_ORDCITENS PRIMARY KEY (OC_REGISTRO, IT_CODIGO)
);

CREATE TABLE CUSTO_MEDIO_PRODUTO (
    CP_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    PR_REGISTRO                    INTEGER,
    CP_DATA                        TIMESTAMP,
    CP_CUSTOMEDIO                  NUMERIC(18,4),
    CONSTRAINT PK_CUSTO_MEDIO_PRODUTO PRIMARY KEY (CP_REGISTRO)
);

CREATE INDEX IX_CUSTO_MEDIO_PRODUTO ON CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA);
