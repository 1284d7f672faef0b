-- ISS rates of a service per municipality, and the columns a service row of
-- PRODUTOS keeps besides a product's: the accounting accounts of its taxes
-- and the base reductions of its withholdings.

CREATE GENERATOR GEN_ALQISS;

-- One rate per service (PRODUTOS.PR_REGISTRO of a row of type 'S') and
-- municipality (CODMUN); AS_REGISTRO is drawn by the trigger below.
CREATE TABLE ALQISS (
    AS_REGISTRO                    INTEGER NOT NULL,
    PR_REGISTRO                    INTEGER,
    MU_CODIGOMUNICIPIO             INTEGER,
    AS_ALIQUOTA                    DOUBLE PRECISION,
    CONSTRAINT PK_ALQISS PRIMARY KEY (AS_REGISTRO)
);

CREATE UNIQUE INDEX UX_ALQISS_SERVICO_MUNICIPIO ON ALQISS (PR_REGISTRO, MU_CODIGOMUNICIPIO);

ALTER TABLE PRODUTOS
    ADD PR_ALQREDISS                   DOUBLE PRECISION,
    ADD PR_ALQREDINSS                  DOUBLE PRECISION,
    ADD PR_ALQREDIRRF                  DOUBLE PRECISION,
    ADD PR_ALQREDPIS                   DOUBLE PRECISION,
    ADD PR_ALQREDCOFINS                DOUBLE PRECISION,
    ADD ISSCRED                        VARCHAR(15),
    ADD ISSDEB                         VARCHAR(15),
    ADD ISSHIS                         VARCHAR(40),
    ADD ISSRETCRED                     VARCHAR(15),
    ADD ISSRETDEB                      VARCHAR(15),
    ADD ISSRETHIS                      VARCHAR(40),
    ADD INSSCRED                       VARCHAR(15),
    ADD INSSDEB                        VARCHAR(15),
    ADD INSSHIS                        VARCHAR(40),
    ADD IRRFCRED                       VARCHAR(15),
    ADD IRRFDEB                        VARCHAR(15),
    ADD IRRFHIS                        VARCHAR(40),
    ADD PISCRED                        VARCHAR(15),
    ADD PISDEB                         VARCHAR(15),
    ADD PISHIS                         VARCHAR(40),
    ADD COFINSCRED                     VARCHAR(15),
    ADD COFINSDEB                      VARCHAR(15),
    ADD COFINSHIS                      VARCHAR(40);

SET TERM ^ ;

CREATE TRIGGER TBI_ALQISS FOR ALQISS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.AS_REGISTRO IS NULL OR NEW.AS_REGISTRO = 0) THEN
        NEW.AS_REGISTRO = GEN_ID(GEN_ALQISS, 1);
END^

SET TERM ; ^
